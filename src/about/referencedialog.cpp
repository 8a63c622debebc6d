// ReferenceDialog: built from fixed positions in twips. The stacking order matters: the
// picture, then the red lines over it, then the callout frames that hide the lines' starts,
// then the callout texts.
#include "referencedialog.h"

#include "dialogkit.h"
#include "framedrect.h"
#include "linewidget.h"
#include "logo.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace about {
namespace {

// A text in a red frame, with a red line between the frame and what it explains; in twips.
struct Callout
{
    const char *text;
    QRect frame;
    QRect textBox;
    QPoint lineStart;
    QPoint lineEnd;
};

const Callout kCallouts[] = {
    {QT_TRANSLATE_NOOP("about::ReferenceDialog", "The currently selected day."),
        {2775, 975, 1215, 570}, {2850, 1020, 1095, 480}, {3240, 1470}, {1560, 3150}},
    {QT_TRANSLATE_NOOP("about::ReferenceDialog",
         "Bold, Italicized cells indicate that text is entered for that day."),
        {4065, 810, 1755, 795}, {4140, 870, 1530, 660}, {4905, 1500}, {1770, 3345}},
    {QT_TRANSLATE_NOOP("about::ReferenceDialog", "The text entered for the selected day."),
        {5865, 750, 1305, 795}, {5940, 810, 1155, 660}, {6480, 1455}, {3870, 3510}},
    {QT_TRANSLATE_NOOP("about::ReferenceDialog",
         "Turn cells yellow by typing two exclamation marks (!!) in a row.  (ex.  Labor Day!!)"),
        {60, 840, 2505, 795}, {135, 900, 2385, 660}, {555, 1485}, {945, 3510}},
    {QT_TRANSLATE_NOOP("about::ReferenceDialog",
         "Turn cells red by typing three exclamation marks (!!!) in a row.  (ex.  Our "
         "Anniversary!!!)"),
        {210, 4920, 2505, 795}, {285, 4980, 2370, 660}, {630, 3900}, {810, 5250}},
    {QT_TRANSLATE_NOOP("about::ReferenceDialog",
         "Turn cells green by typing four exclamation marks (!!!!) in a row.  (ex.  Bob's "
         "Birthday!!!!)"),
        {2910, 4995, 2610, 795}, {2985, 5055, 2415, 660}, {1740, 3885}, {3510, 5055}},
    {QT_TRANSLATE_NOOP("about::ReferenceDialog", "The \"To Do\" list is always visible."),
        {5730, 4800, 1455, 585}, {5805, 4860, 1380, 525}, {6570, 4905}, {6000, 4050}},
};

constexpr int kCalloutPenPixels = 2;

// The boxes are drawn for the English texts; a translation that needs more lines is set
// smaller until it fits its box, rather than lose its last lines below the box's edge.
void fitInBox(QLabel *label)
{
    constexpr double kSmallestPoints = 6;
    constexpr double kStep = 0.25;
    QFont font = label->font();
    const auto needed = [&] {
        const QFontMetrics metrics(font);
        return metrics
                   .boundingRect(
                       label->rect(), int(label->alignment()) | Qt::TextWordWrap, label->text())
                   .height()
            - metrics.descent();
    };
    while (needed() > label->height() && font.pointSizeF() - kStep >= kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - kStep);
    label->setFont(font);
}

} // namespace

ReferenceDialog::ReferenceDialog(QWidget *owner)
    : QDialog(owner)
{
    registerResources();
    setObjectName(QStringLiteral("referenceDialog"));
    setUpFixedSizeDialog(this, tr("Dendra Calendar Reference"), 7275, 5955);

    addLogo(this, {QPoint(60, 60), QRect(330, 120, 6885, 345), QPoint(675, 45), QPoint(1290, 315)});

    QLabel *title = addLabel(this, QStringLiteral("referenceTitle"), tr("REFERENCE "),
        QRect(4620, 120, 2505, 300), platform::arialFont(14.25, true), Qt::AlignRight);
    setTextColour(title, kBlack);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("mainWindowPicture"));
    picture->setGeometry(rectFromTwips(QRect(180, 1755, 6915, 2955)));
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QString::fromLatin1(kPictureResource)));

    int number = 0;
    for (const Callout &callout : kCallouts) {
        auto *line = new LineWidget(this, pointFromTwips(callout.lineStart),
            pointFromTwips(callout.lineEnd), kRed, kCalloutPenPixels);
        line->setObjectName(QStringLiteral("calloutLine%1").arg(number++));
    }
    number = 0;
    for (const Callout &callout : kCallouts) {
        auto *frame = new FramedRect(this, kRed, kCalloutPenPixels);
        frame->setObjectName(QStringLiteral("calloutFrame%1").arg(number++));
        frame->setGeometry(rectFromTwips(callout.frame));
    }
    number = 0;
    for (const Callout &callout : kCallouts) {
        QLabel *text = addLabel(this, QStringLiteral("calloutCaption%1").arg(number++),
            tr(callout.text), callout.textBox, platform::arialFont(8.25));
        text->setWordWrap(true);
        fitInBox(text);
    }

    addOkButton(this, QRect(6135, 5460, 1050, 420));

    // Centred on the screen, not on the owner: placing it now keeps the dialog from centring
    // itself on its parent when shown.
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect frame = frameGeometry();
        move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

void ReferenceDialog::showModal(QWidget *owner)
{
    (new ReferenceDialog(owner))->exec();
}

} // namespace about
