// The About and Reference windows: modal opening and closing, their texts, and their layout.
#include "about/aboutdialog.h"
#include "about/framedrect.h"
#include "about/linewidget.h"
#include "about/referencedialog.h"
#include "app/translations.h"
#include "platform/twips.h"
#include "support/modaldriver.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What a test saw of the modal window while it was open.
struct ModalSight
{
    // A QPointer turns null by itself when its widget is destroyed, so a null here after the
    // window closed shows that it was deleted and not merely hidden. It is null too when no modal
    // window came up at all; modal is then still false, which is why the tests check both.
    QPointer<QWidget> window;
    bool modal = false;
    // Taken while the window is up, since its place cannot be asked for once it is deleted.
    QRect frame;
};

// Runs open(), which must block in a modal window; clicks that window's OK button once it is up.
ModalSight clickOkOnModal(const std::function<void()> &open)
{
    // The driver's callback writes into this object by reference, so it has to live until open()
    // has returned.
    ModalSight sight;
    // Should the OK button fail, the driver closes the window, so that the test fails instead
    // of hangs.
    testing_support::onNextModal(
        [&sight](QWidget *modal) {
            sight.window = modal;
            sight.modal = modal->isModal() && modal->isVisible();
            sight.frame = modal->frameGeometry();
            // The button is found by its object name, so a window opened through here has to call
            // it okButton.
            auto *ok = modal->findChild<QPushButton *>(QStringLiteral("okButton"));
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
        },
        {.mustClose = true});
    // open() returns only when the modal window has closed, so the callback must be registered
    // before this call; it runs while open() blocks, and sight is filled by the time the call
    // returns.
    open();
    return sight;
}

// The owner's client area has its centre at (389, 259). On a screen of 1920 by 1080 pixels, whose
// centre is (959, 539), a window centred on the owner and one centred on the screen thus land far
// apart. The caller holds the owner and must keep it until the modal window is gone.
std::unique_ptr<QWidget> shownOwner()
{
    auto owner = std::make_unique<QWidget>();
    owner->setGeometry(40, 60, 700, 400);
    owner->show();
    return owner;
}

// Builds both windows anew, so their texts are in the language installed at the time of the call.
// Each text is laid out by the font metrics with its label's own font, alignment and wrapping, and
// the room it needs is compared with the label's size.
void everyLabelTextFits()
{
    about::AboutDialog aboutWindow;
    about::ReferenceDialog reference;
    int checked = 0;
    // The casts give the braced list one element type, which could not be deduced from two
    // different classes.
    for (QWidget *window :
        {static_cast<QWidget *>(&aboutWindow), static_cast<QWidget *>(&reference)}) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            // A label that shows a pixmap has no text and is not counted.
            if (label->text().isEmpty())
                continue;
            SCOPED_TRACE(
                window->objectName().toStdString() + " " + label->objectName().toStdString());
            // QLabel keeps word wrap apart from its alignment, while boundingRect() takes both in
            // one value. Without the wrap flag a caption of several lines would be measured as one
            // long line and fail the width check.
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QFontMetrics metrics(label->font());
            // The result is not clipped to the label: text too wide or too high gives a rectangle
            // that reaches beyond it, which the checks below detect.
            const QRect needed = metrics.boundingRect(label->rect(), flags, label->text());
            EXPECT_GE(needed.left(), 0);
            // QRect::right() is the last column inside the rectangle, so a label 100 pixels wide
            // allows up to 99.
            EXPECT_LE(needed.right(), label->width() - 1);
            // Two lines that need 32 pixels with a descent of 4 pass in a label 28 pixels high and
            // fail in one of 27.
            EXPECT_LE(needed.height() - metrics.descent(), label->height())
                << "needs " << needed.height() << " pixels";
            ++checked;
        }
    }
    // Six labels with text in the About window and ten in the Reference window: two logo words,
    // the title and seven captions. The count keeps the test from passing with nothing measured,
    // and must change when a label is added or removed.
    EXPECT_EQ(checked, 6 + 10);
}

TEST(AboutWindows, AboutOpensModallyCentredOnItsOwnerAndOkClosesAndDeletesIt)
{
    auto owner = shownOwner();
    const QRect ownerBefore = owner->geometry();
    const ModalSight sight = clickOkOnModal([&] { about::AboutDialog::showModal(owner.get()); });

    EXPECT_TRUE(sight.modal);
    // The test runs no event loop after showModal() returns, so a deletion still pending at that
    // point would fail here.
    EXPECT_TRUE(sight.window.isNull()) << "the About window is deleted when it closes";
    // Centres are whole pixels and halves are rounded, hence the tolerance of two.
    EXPECT_NEAR(sight.frame.center().x(), owner->frameGeometry().center().x(), 2);
    EXPECT_NEAR(sight.frame.center().y(), owner->frameGeometry().center().y(), 2);
    EXPECT_EQ(owner->geometry(), ownerBefore);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AboutWindows, ReferenceOpensModallyCentredOnTheScreenAndOkClosesAndDeletesIt)
{
    auto owner = shownOwner();
    const ModalSight sight
        = clickOkOnModal([&] { about::ReferenceDialog::showModal(owner.get()); });

    EXPECT_TRUE(sight.modal);
    EXPECT_TRUE(sight.window.isNull()) << "the Reference window is deleted when it closes";
    // The owner only decides which screen is used. The available geometry leaves out panels and
    // task bars, so the centre can differ from that of the whole screen.
    const QRect screen = owner->screen()->availableGeometry();
    EXPECT_NEAR(sight.frame.center().x(), screen.center().x(), 2);
    EXPECT_NEAR(sight.frame.center().y(), screen.center().y(), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AboutWindows, FixedClientSizesInTwipsWithoutMinimiseOrMaximise)
{
    // These windows are on the stack but carry WA_DeleteOnClose, as checked below, so the test
    // must not close them: Qt would then delete an object that was never allocated with new.
    about::AboutDialog aboutWindow;
    about::ReferenceDialog reference;
    // A twip is 1/1440 of an inch. At 96 pixels to the inch that makes 15 twips a pixel, so the
    // About window is 315 by 192 pixels and the Reference window 485 by 397.
    const struct
    {
        QWidget *window;
        int widthTwips, heightTwips;
    } cases[] = {{&aboutWindow, 4725, 2880}, {&reference, 7275, 5955}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        const QSize size(platform::pixelsX(c.widthTwips), platform::pixelsY(c.heightTwips));
        EXPECT_EQ(c.window->size(), size);
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        EXPECT_EQ(c.window->minimumSize(), size);
        EXPECT_EQ(c.window->maximumSize(), size);
        EXPECT_FALSE(c.window->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(c.window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(c.window->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_FALSE(c.window->windowIcon().isNull());
    }
}

// The expected texts are the English ones, so no translator may be installed while this runs.
TEST(AboutWindows, CaptionsAndTexts)
{
    about::AboutDialog aboutWindow;
    about::ReferenceDialog reference;
    EXPECT_EQ(aboutWindow.windowTitle(), QStringLiteral("About Dendra Calendar"));
    EXPECT_EQ(reference.windowTitle(), QStringLiteral("Dendra Calendar Reference"));

    // Both windows have a logoDendra, a logoCalendar and an okButton, so each row also gives the
    // window to search. Texts are compared exactly, the blank after REFERENCE included.
    const struct
    {
        QWidget *window;
        const char *name;
        const char *text;
    } cases[] = {
        {&aboutWindow, "logoDendra", "dendra"},
        {&aboutWindow, "logoCalendar", "Calendar"},
        {&aboutWindow, "versionLabel", "1.2"},
        {&aboutWindow, "developedByLabel", "Developed by:"},
        {&aboutWindow, "makerNameLabel", "Software"},
        {&aboutWindow, "okButton", "OK"},
        {&reference, "logoDendra", "dendra"},
        {&reference, "logoCalendar", "Calendar"},
        {&reference, "referenceTitle", "REFERENCE "},
        {&reference, "okButton", "OK"},
        {&reference, "calloutCaption0", "The currently selected day."},
        {&reference, "calloutCaption1",
            "Bold, Italicized cells indicate that text is entered for that day."},
        {&reference, "calloutCaption2", "The text entered for the selected day."},
        {&reference, "calloutCaption3",
            "Turn cells yellow by typing two exclamation marks (!!) in a row.  (ex.  Labor Day!!)"},
        {&reference, "calloutCaption4",
            "Turn cells red by typing three exclamation marks (!!!) in a row.  "
            "(ex.  Our Anniversary!!!)"},
        {&reference, "calloutCaption5",
            "Turn cells green by typing four exclamation marks (!!!!) in a row.  "
            "(ex.  Bob's Birthday!!!!)"},
        {&reference, "calloutCaption6", "The \"To Do\" list is always visible."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString() + " " + c.name);
        QWidget *widget = c.window->findChild<QWidget *>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr);
        // Stays empty for a widget that is neither a label nor a button, so that its row fails in
        // the comparison.
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            text = button->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}

// Every text must show whole in its box with the font it is drawn in: no line is wider than
// the box, and the baseline of the last line lies inside it (only the descent may be cut). In
// English and in German, whose texts are longer.
TEST(AboutWindows, EveryLabelTextFitsInsideItsLabel)
{
    // English comes first because the German translators stay installed until the loop is over.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        if (german) {
            ASSERT_TRUE(
                app::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
        }
        everyLabelTextFits();
    }
    // Translators act on the whole process, so they are taken out again before another test builds
    // a window. The search finds those that are children of the application; it returns a list of
    // its own, so deleting them in the loop does not disturb it.
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // The default locale also holds for the whole process.
    QLocale::setDefault(QLocale::c());
}

TEST(AboutWindows, LogoWordsInTheirColoursOnAPaleYellowBanner)
{
    about::ReferenceDialog reference;
    const auto colourOf = [&](const char *name) {
        auto *label = reference.findChild<QLabel *>(QString::fromLatin1(name));
        // A missing label gives an invalid colour, which equals none of the expected ones, so the
        // test fails instead of crashing.
        return label ? label->palette().color(QPalette::WindowText) : QColor();
    };
    EXPECT_EQ(colourOf("logoDendra"), QColor(128, 0, 0));
    EXPECT_EQ(colourOf("logoCalendar"), QColor(0, 0, 0));
    auto *dendra = reference.findChild<QLabel *>(QStringLiteral("logoDendra"));
    ASSERT_NE(dendra, nullptr);
    EXPECT_TRUE(dendra->font().bold() && dendra->font().italic());
    EXPECT_DOUBLE_EQ(dendra->font().pointSizeF(), 18.0);

    auto *banner = reference.findChild<QWidget *>(QStringLiteral("logoBanner"));
    ASSERT_NE(banner, nullptr);
    // grab() renders the banner without the window being shown. The sampled point is counted from
    // the image's own size, so it stays near the right edge, halfway down, on a scaled display
    // too.
    const QImage image = banner->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), QColor(255, 255, 128));
}

// Each red line must join its own frame (which hides that end) to a point on the picture.
TEST(AboutWindows, EachCalloutLineRunsFromItsFrameToThePicture)
{
    about::ReferenceDialog reference;
    auto *picture = reference.findChild<QLabel *>(QStringLiteral("mainWindowPicture"));
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->pixmap().isNull());
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        auto *line
            = reference.findChild<about::LineWidget *>(QStringLiteral("calloutLine%1").arg(index));
        auto *frame
            = reference.findChild<about::FramedRect *>(QStringLiteral("calloutFrame%1").arg(index));
        ASSERT_NE(line, nullptr);
        ASSERT_NE(frame, nullptr);
        // A line may be stored in either direction, so the end inside the frame is looked for. If
        // neither end is inside, frameEnd becomes to() and the first check below fails.
        const bool fromFrame = frame->geometry().contains(line->from());
        const QPoint frameEnd = fromFrame ? line->from() : line->to();
        const QPoint pictureEnd = fromFrame ? line->to() : line->from();
        EXPECT_TRUE(frame->geometry().contains(frameEnd));
        EXPECT_TRUE(picture->geometry().contains(pictureEnd));
        // The frame is drawn over the line, so an end on the picture that lay inside the frame
        // would be hidden.
        EXPECT_FALSE(frame->geometry().contains(pictureEnd));
        // Stacking: picture under the line, the line under its frame.
        const QObjectList &children = reference.children();
        // Sibling widgets are painted in the order of their parent's child list, later ones on
        // top, so a greater index means nearer to the viewer.
        EXPECT_LT(children.indexOf(picture), children.indexOf(line));
        EXPECT_LT(children.indexOf(line), children.indexOf(frame));
    }
    // Each callout's text lies inside exactly one frame, drawn above it.
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        auto *label = reference.findChild<QLabel *>(QStringLiteral("calloutCaption%1").arg(index));
        ASSERT_NE(label, nullptr);
        // Frames are matched by place, not by number. A caption outside every frame gives 0 and
        // one inside two overlapping frames gives 2; both fail.
        int frames = 0;
        for (auto *frame : reference.findChildren<about::FramedRect *>()) {
            if (frame->objectName().startsWith(QLatin1String("calloutFrame"))
                && frame->geometry().contains(label->geometry())) {
                ++frames;
                EXPECT_LT(reference.children().indexOf(frame), reference.children().indexOf(label));
            }
        }
        EXPECT_EQ(frames, 1);
    }
}

// The picture shows September 2002 as the picture tool lays it out. Each callout's line must end
// on what its text names: inside that day's cell or that editor, on its colour, with the pen's
// round end (2 pixels around the end point) on that colour too, not on a neighbour or a border.
TEST(AboutWindows, EachCalloutLineEndsOnWhatItsTextNames)
{
    about::ReferenceDialog reference;
    auto *picture = reference.findChild<QLabel *>(QStringLiteral("mainWindowPicture"));
    ASSERT_NE(picture, nullptr);
    const QImage image = picture->pixmap().toImage();
    ASSERT_FALSE(image.isNull());
    const QColor yellow(255, 255, 128), red(255, 0, 0), green(0, 128, 0);
    // The row's index is the callout's number, so the rows must keep the order of the captions.
    const struct
    {
        const char *what;
        // September 2002 begins on a Sunday, so the Thursdays 12, 19 and 26 share the column at x
        // 89, Tuesday the 17th is at 48 and Monday the 23rd at 27. QRect(89, 70, 20, 30) covers x
        // 89 to 108 and y 70 to 99; the next row of cells starts at 101.
        QRect inPicture; // in the picture's pixels
        QColor colour;
    } targets[] = {
        {"the selected day, the 12th", QRect(89, 70, 20, 30), Qt::black},
        {"a bold italic day, the 19th", QRect(89, 101, 20, 29), Qt::white},
        {"the day editor", QRect(157, 20, 149, 173), Qt::white},
        {"a yellow day, the 17th", QRect(48, 101, 20, 29), yellow},
        {"the red day, the 23rd", QRect(27, 131, 20, 30), red},
        {"the green day, the 26th", QRect(89, 131, 20, 30), green},
        {"the To Do editor", QRect(309, 20, 149, 173), Qt::white},
    };
    for (int index = 0; index < 7; ++index) {
        const auto &target = targets[index];
        SCOPED_TRACE(target.what);
        auto *line
            = reference.findChild<about::LineWidget *>(QStringLiteral("calloutLine%1").arg(index));
        auto *frame
            = reference.findChild<about::FramedRect *>(QStringLiteral("calloutFrame%1").arg(index));
        ASSERT_NE(line, nullptr);
        ASSERT_NE(frame, nullptr);
        const QPoint end = frame->geometry().contains(line->from()) ? line->to() : line->from();
        const QPoint offset = end - picture->pos();
        // Converts from the label's pixels to the image's, which differ when the picture is drawn
        // scaled: an offset of 100 in a label 230 wide is 200 in an image 460 wide. Multiplying
        // before dividing keeps the integer division from losing the fraction.
        const QPoint inPicture(offset.x() * image.width() / picture->width(),
            offset.y() * image.height() / picture->height());
        EXPECT_TRUE(target.inPicture.contains(inPicture))
            << "ends at " << inPicture.x() << ", " << inPicture.y();
        // Counts the differing pixels in the square of 5 by 5 around the end, 25 in all. A point
        // outside the image has an invalid colour and counts as differing.
        int others = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                others += image.pixelColor(inPicture + QPoint(dx, dy)) != target.colour;
        // Compared by name so that a failure prints readable colours, such as #ffff80 for the
        // yellow.
        EXPECT_EQ(image.pixelColor(inPicture).name(), target.colour.name());
        EXPECT_EQ(others, 0) << "pixels of another colour around the end";
    }
}

} // namespace
