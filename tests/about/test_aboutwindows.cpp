// The About and Reference windows: modal opening and closing, their texts, and their layout.
#include "about/frmabout.h"
#include "about/frmreference.h"
#include "about/linecontrol.h"
#include "about/shape.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What a test saw of the modal window while it was open.
struct ModalSight
{
    QPointer<QWidget> window;
    bool modal = false;
    QRect frame;
};

// Runs open(), which must block in a modal window; clicks that window's OK button once it is up.
ModalSight clickOkOnModal(const std::function<void()> &open)
{
    ModalSight sight;
    QTimer::singleShot(0, [&sight] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        sight.window = modal;
        sight.modal = modal->isModal() && modal->isVisible();
        sight.frame = modal->frameGeometry();
        auto *ok = modal->findChild<QPushButton *>(QStringLiteral("Command1"));
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    // Should the OK button fail, this ends the modal loop so that the test fails instead of hangs.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    guard.start(5000);
    open();
    return sight;
}

std::unique_ptr<QWidget> shownOwner()
{
    auto owner = std::make_unique<QWidget>();
    owner->setGeometry(40, 60, 700, 400);
    owner->show();
    return owner;
}

TEST(AboutWindows, AboutOpensModallyCentredOnItsOwnerAndOkClosesAndDeletesIt)
{
    auto owner = shownOwner();
    const QRect ownerBefore = owner->geometry();
    const ModalSight sight = clickOkOnModal([&] { frmAbout::showModal(owner.get()); });

    EXPECT_TRUE(sight.modal);
    EXPECT_TRUE(sight.window.isNull()) << "the About window is deleted when it closes";
    EXPECT_NEAR(sight.frame.center().x(), owner->frameGeometry().center().x(), 2);
    EXPECT_NEAR(sight.frame.center().y(), owner->frameGeometry().center().y(), 2);
    EXPECT_EQ(owner->geometry(), ownerBefore);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AboutWindows, ReferenceOpensModallyCentredOnTheScreenAndOkClosesAndDeletesIt)
{
    auto owner = shownOwner();
    const ModalSight sight = clickOkOnModal([&] { frmReference::showModal(owner.get()); });

    EXPECT_TRUE(sight.modal);
    EXPECT_TRUE(sight.window.isNull()) << "the Reference window is deleted when it closes";
    const QRect screen = owner->screen()->availableGeometry();
    EXPECT_NEAR(sight.frame.center().x(), screen.center().x(), 2);
    EXPECT_NEAR(sight.frame.center().y(), screen.center().y(), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AboutWindows, FixedClientSizesInTwipsWithoutMinimiseOrMaximise)
{
    frmAbout about;
    frmReference reference;
    const struct
    {
        QWidget *window;
        int widthTwips, heightTwips;
    } cases[] = {{&about, 4725, 2880}, {&reference, 7275, 5955}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        const QSize size(platform::pixelsX(c.widthTwips), platform::pixelsY(c.heightTwips));
        EXPECT_EQ(c.window->size(), size);
        EXPECT_EQ(c.window->minimumSize(), size);
        EXPECT_EQ(c.window->maximumSize(), size);
        EXPECT_FALSE(c.window->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(c.window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(c.window->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_FALSE(c.window->windowIcon().isNull());
    }
}

TEST(AboutWindows, CaptionsAndTextsAreExactlyAsDesigned)
{
    frmAbout about;
    frmReference reference;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Dendra Calendar"));
    EXPECT_EQ(reference.windowTitle(), QStringLiteral("Dendra Calendar Reference"));

    const struct
    {
        QWidget *window;
        const char *name;
        const char *text;
    } cases[] = {
        {&about, "Label1_3", "dendra"},
        {&about, "Label1_4", "Calendar"},
        {&about, "Label1_5", "1.2"},
        {&about, "Label2_0", "Developed by:"},
        {&about, "Label2_1", "Software"},
        {&about, "Command1", "OK"},
        {&reference, "Label1_3", "dendra"},
        {&reference, "Label1_4", "Calendar"},
        {&reference, "Label1_0", "REFERENCE "},
        {&reference, "Command1", "OK"},
        {&reference, "Label1_1", "The currently selected day."},
        {&reference, "Label1_7",
            "Bold, Italicized cells indicate that text is entered for that day."},
        {&reference, "Label1_8", "The text entered for the selected day."},
        {&reference, "Label1_6",
            "Turn cells yellow by typing two explanation marks (!!) in a row.  (ex.  Labor Day!!)"},
        {&reference, "Label1_5",
            "Turn cells red by typing three explanation marks (!!!) in a row.  "
            "(ex.  Our Anniversary!!!)"},
        {&reference, "Label1_2",
            "Turn cells green by typing four explanation marks (!!!!) in a row.  "
            "(ex.  Bob's Birthday!!!!)"},
        {&reference, "Label1_9", "The \"To Do\" list is always visible."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString() + " " + c.name);
        QWidget *widget = c.window->findChild<QWidget *>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr);
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            text = button->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}

// Every text must show whole in its box with the font it is drawn in: no line is wider than
// the box, and the baseline of the last line lies inside it (only the descent may be cut).
TEST(AboutWindows, EveryLabelTextFitsInsideItsLabel)
{
    frmAbout about;
    frmReference reference;
    int checked = 0;
    for (QWidget *window : {static_cast<QWidget *>(&about), static_cast<QWidget *>(&reference)}) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            SCOPED_TRACE(
                window->objectName().toStdString() + " " + label->objectName().toStdString());
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QFontMetrics metrics(label->font());
            const QRect needed = metrics.boundingRect(label->rect(), flags, label->text());
            EXPECT_GE(needed.left(), 0);
            EXPECT_LE(needed.right(), label->width() - 1);
            EXPECT_LE(needed.height() - metrics.descent(), label->height())
                << "needs " << needed.height() << " pixels";
            ++checked;
        }
    }
    EXPECT_EQ(checked, 6 + 10);
}

TEST(AboutWindows, LogoWordsInTheirColoursOnAPaleYellowBanner)
{
    frmReference reference;
    const auto colourOf = [&](const char *name) {
        auto *label = reference.findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->palette().color(QPalette::WindowText) : QColor();
    };
    EXPECT_EQ(colourOf("Label1_3"), QColor(128, 0, 0));
    EXPECT_EQ(colourOf("Label1_4"), QColor(0, 0, 0));
    auto *dendra = reference.findChild<QLabel *>(QStringLiteral("Label1_3"));
    ASSERT_NE(dendra, nullptr);
    EXPECT_TRUE(dendra->font().bold() && dendra->font().italic());
    EXPECT_DOUBLE_EQ(dendra->font().pointSizeF(), 18.0);

    auto *banner = reference.findChild<QWidget *>(QStringLiteral("Shape1"));
    ASSERT_NE(banner, nullptr);
    const QImage image = banner->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), QColor(255, 255, 128));
}

// Each red line must join its own frame (which hides that end) to a point on the picture.
TEST(AboutWindows, EachCalloutLineRunsFromItsFrameToThePicture)
{
    frmReference reference;
    auto *picture = reference.findChild<QLabel *>(QStringLiteral("Image1_1"));
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->pixmap().isNull());
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        auto *line
            = reference.findChild<about::LineControl *>(QStringLiteral("Line1_%1").arg(index));
        auto *frame = reference.findChild<about::Shape *>(QStringLiteral("Shape2_%1").arg(index));
        ASSERT_NE(line, nullptr);
        ASSERT_NE(frame, nullptr);
        const bool fromFrame = frame->geometry().contains(line->from());
        const QPoint frameEnd = fromFrame ? line->from() : line->to();
        const QPoint pictureEnd = fromFrame ? line->to() : line->from();
        EXPECT_TRUE(frame->geometry().contains(frameEnd));
        EXPECT_TRUE(picture->geometry().contains(pictureEnd));
        EXPECT_FALSE(frame->geometry().contains(pictureEnd));
        // Stacking: picture under the line, the line under its frame.
        const QObjectList &children = reference.children();
        EXPECT_LT(children.indexOf(picture), children.indexOf(line));
        EXPECT_LT(children.indexOf(line), children.indexOf(frame));
    }
    // Each callout's text lies inside exactly one frame, drawn above it.
    for (int index : {1, 2, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(index);
        auto *label = reference.findChild<QLabel *>(QStringLiteral("Label1_%1").arg(index));
        ASSERT_NE(label, nullptr);
        int frames = 0;
        for (auto *frame : reference.findChildren<about::Shape *>()) {
            if (frame->objectName().startsWith(QLatin1String("Shape2_"))
                && frame->geometry().contains(label->geometry())) {
                ++frames;
                EXPECT_LT(reference.children().indexOf(frame), reference.children().indexOf(label));
            }
        }
        EXPECT_EQ(frames, 1);
    }
}

} // namespace
