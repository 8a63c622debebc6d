// frmReference: built from the designed positions in twips. The stacking order matters: the
// picture, then the red lines over it, then the callout frames that hide the lines' starts,
// then the callout texts.
#include "frmreference.h"

#include "formkit.h"
#include "linecontrol.h"
#include "logo.h"
#include "platform/twips.h"
#include "shape.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

using namespace about;

namespace {

// One row of the guide, with all positions in twips. The frame is drawn as a box and the text goes
// in the slightly smaller box inside it.
struct Callout
{
    // Slot in Label1. The rows use 1, 2 and 5 to 9, because 0 holds the title and 3 and 4 the
    // logo's words; a duplicate would overwrite another label's pointer.
    int label;
    const char *text;
    // Slot in both Shape2 and Line1, which have seven entries each. The rows must use each of 0 to
    // 6 once, in any order.
    int shape;
    QRect frame;
    QRect box;
    QPoint from;
    // Either end may be the one under the frame. Rows with shape 1 and 2 have it here: (810, 5250)
    // lies inside the frame that starts at (210, 4920) and is 2505 by 795. The other rows have it
    // in "from".
    QPoint to;
};

// The line of each callout shares its frame's index.
const Callout kCallouts[] = {
    {1, "The currently selected day.", 0, {2775, 975, 1215, 570}, {2850, 1020, 1095, 480},
        {3240, 1470}, {1455, 3120}},
    {7, "Bold, Italicized cells indicate that text is entered for that day.", 4,
        {4065, 810, 1755, 795}, {4140, 870, 1530, 660}, {4905, 1500}, {1725, 3210}},
    {8, "The text entered for the selected day.", 5, {5865, 750, 1305, 795}, {5940, 810, 1155, 660},
        {6480, 1455}, {3870, 3510}},
    {6, "Turn cells yellow by typing two explanation marks (!!) in a row.  (ex.  Labor Day!!)", 3,
        {60, 840, 2505, 795}, {135, 900, 2385, 660}, {555, 1485}, {825, 3480}},
    {5,
        "Turn cells red by typing three explanation marks (!!!) in a row.  (ex.  Our "
        "Anniversary!!!)",
        2, {210, 4920, 2505, 795}, {285, 4980, 2370, 660}, {495, 3870}, {810, 5250}},
    {2,
        "Turn cells green by typing four explanation marks (!!!!) in a row.  (ex.  Bob's "
        "Birthday!!!!)",
        1, {2910, 4995, 2610, 795}, {2985, 5055, 2415, 660}, {1710, 3855}, {3510, 5055}},
    {9, "The \"To Do\" list is always visible.", 6, {5730, 4800, 1455, 585},
        {5805, 4860, 1380, 525}, {6570, 4905}, {6000, 4050}},
};

// In pixels, unlike the table's twips, and shared by lines and frames so that both look equally
// thick.
constexpr int kCalloutPenPixels = 2;

QRect pixels(const QRect &twips)
{
    return pixelRect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

frmReference::frmReference(QWidget *owner)
    : QDialog(owner)
{
    // Must run before the picture below is loaded from its resource path.
    registerResources();
    setObjectName(QStringLiteral("frmReference"));
    setUpFixedDialog(this, QStringLiteral("Dendra Calendar Reference"), 7275, 5955);

    const LogoWidgets logo = addLogo(
        this, {QPoint(60, 60), QRect(330, 120, 6885, 345), QPoint(675, 45), QPoint(1290, 315)});
    Image1[0] = logo.icon;
    Shape1 = logo.banner;
    Label1[3] = logo.dendra;
    Label1[4] = logo.calendar;

    // Created after addLogo, so it is stacked above the banner, whose box from x 330 to 7215
    // encloses this one from 4620 to 7125.
    Label1[0] = addLabel(this, QStringLiteral("Label1_0"), QStringLiteral("REFERENCE "),
        QRect(4620, 120, 2505, 300), arialFont(14.25, true), Qt::AlignRight);
    setTextColour(Label1[0], kBlack);

    Image1[1] = new QLabel(this);
    Image1[1]->setObjectName(QStringLiteral("Image1_1"));
    Image1[1]->setGeometry(pixelRect(180, 1755, 6915, 2955));
    // The callouts' line ends are fixed positions over this box, so the picture is stretched to
    // fill it exactly. Moving or resizing the box means moving those ends as well.
    Image1[1]->setScaledContents(true);
    Image1[1]->setPixmap(QPixmap(QString::fromLatin1(kPictureResource)));

    // Three passes over the table, not one: sibling widgets stack in the order they are created,
    // and a single pass could put a later callout's line over an earlier frame or text.
    for (const Callout &callout : kCallouts) {
        auto *line = new LineControl(this, pixelPoint(callout.from.x(), callout.from.y()),
            pixelPoint(callout.to.x(), callout.to.y()), kRed, kCalloutPenPixels);
        line->setObjectName(QStringLiteral("Line1_%1").arg(callout.shape));
        Line1[callout.shape] = line;
    }
    for (const Callout &callout : kCallouts) {
        // The Base fill is what covers the end of the line lying under the frame.
        auto *frame = new Shape(this, kRed, kCalloutPenPixels, QPalette::Base);
        frame->setObjectName(QStringLiteral("Shape2_%1").arg(callout.shape));
        frame->setGeometry(pixels(callout.frame));
        Shape2[callout.shape] = frame;
    }
    for (const Callout &callout : kCallouts) {
        QLabel *label = addLabel(this, QStringLiteral("Label1_%1").arg(callout.label),
            QString::fromLatin1(callout.text), callout.box, arialFont(8.25));
        // The captions are longer than their boxes are wide, so without wrapping they would be cut
        // off at the right.
        label->setWordWrap(true);
        Label1[callout.label] = label;
    }

    // The button's box ends at 6135 + 1050 = 7185 and 5460 + 420 = 5880, just inside the 7275 by
    // 5955 form.
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(arialFont(8.25));
    Command1->setGeometry(pixelRect(6135, 5460, 1050, 420));
    Command1->setDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &frmReference::Command1_Click);

    // Centred on the screen, not on the owner: placing it now keeps the dialog from centring
    // itself on its parent when shown.
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // Without a screen the form isn't moved, and its placing is left to Qt.
    if (screen) {
        const QRect frame = frameGeometry();
        // Subtracts half the size from the centre to get the top left corner. With an available
        // area of 1920 by 1040 at the origin, the centre is (959, 519), and a 485 by 397 frame
        // goes to (717, 321).
        move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

// As in the About window, the form deletes itself on closing, so no pointer to it is kept.
void frmReference::showModal(QWidget *owner)
{
    (new frmReference(owner))->exec();
}

void frmReference::Command1_Click()
{
    accept();
}
