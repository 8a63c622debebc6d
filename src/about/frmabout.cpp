// frmAbout: built from the designed positions in twips; only the link label acts on a click.
#include "frmabout.h"

#include "clicklabel.h"
#include "formkit.h"
#include "linecontrol.h"
#include "logo.h"
#include "maker.h"
#include "shape.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace about;

namespace {

constexpr char kVersion[] = "1.2";

// Holds the one opener that all About windows share, built on first use. The reference lets
// setUrlOpener replace it and Label2_Click call it.
frmAbout::UrlOpener &urlOpener()
{
    static frmAbout::UrlOpener opener;
    return opener;
}

QString lastWord(const QString &name)
{
    // Section -1 is the text after the last space: "Dendra Software" gives "Software". A name
    // without a space comes back whole.
    return name.section(QLatin1Char(' '), -1);
}

} // namespace

frmAbout::frmAbout(QWidget *owner)
    : QDialog(owner)
{
    // Comes before the pixmaps below, since a ":/about/" path can't be loaded until its resource
    // is registered.
    registerResources();
    setObjectName(QStringLiteral("frmAbout"));
    setUpFixedDialog(this, QStringLiteral("About Dendra Calendar"), 4725, 2880);

    const LogoWidgets logo = addLogo(
        this, {QPoint(75, 75), QRect(345, 135, 4305, 345), QPoint(690, 60), QPoint(1305, 330)});
    Image1[0] = logo.icon;
    Shape1 = logo.banner;
    Label1[3] = logo.dendra;
    Label1[4] = logo.calendar;

    // Slots 0 to 2 of Label1 are never filled here and stay null, as does Image2[0]; check before
    // using them.
    Label1[5] = addLabel(this, QStringLiteral("Label1_5"), QString::fromLatin1(kVersion),
        QRect(2850, 585, 345, 285), arialFont(8.25, true));

    // All three Label2 entries are ClickLabels because the loop at the end connects each one's
    // clicked signal.
    Label2[0] = addLabel<ClickLabel>(this, QStringLiteral("Label2_0"),
        QStringLiteral("Developed by:"), QRect(165, 1965, 1200, 270), arialFont(8.25));

    Image2[1] = new QLabel(this);
    Image2[1]->setObjectName(QStringLiteral("Image2_1"));
    Image2[1]->setGeometry(pixelRect(540, 2205, 1215, 300));
    // Stretches the logo to the box whatever the picture's own size, without keeping its
    // proportions.
    Image2[1]->setScaledContents(true);
    Image2[1]->setPixmap(QPixmap(QString::fromLatin1(kMakerLogoResource)));

    QFont smallFonts;
    // "Small Fonts" is rarely installed; a narrow face keeps the word inside its small box.
    smallFonts.setFamilies({QStringLiteral("Small Fonts"), QStringLiteral("Liberation Sans Narrow"),
        QStringLiteral("Arial Narrow")});
    smallFonts.setPointSizeF(6.75);
    // The picture's box ends at 540 + 1215 = 1755 twips and this one starts at 1770, so the word
    // follows directly after the logo.
    Label2[1] = addLabel<ClickLabel>(this, QStringLiteral("Label2_1"),
        lastWord(QString::fromLatin1(kMakerName)), QRect(1770, 2370, 450, 180), smallFonts);

    Label2[2] = addLabel<ClickLabel>(this, QStringLiteral("Label2_2"),
        QString::fromLatin1(kMakerWebAddress), QRect(60, 2550, 2160, 255), arialFont(8.25, true),
        Qt::AlignRight);
    setTextColour(Label2[2], kBlue);
    Label2[2]->setCursor(Qt::UpArrowCursor);

    // Both ends are at y 2760, which makes a level rule. The link's box covers y 2550 to 2805, so
    // the rule crosses its lower part, and being created later it is stacked above the label.
    Line1 = new LineControl(this, pixelPoint(150, 2760), pixelPoint(2205, 2760), kBlue, 1);
    Line1->setObjectName(QStringLiteral("Line1"));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(arialFont(8.25));
    Command1->setGeometry(pixelRect(3570, 2355, 1050, 420));
    Command1->setDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);

    // The index is captured by value, so each connection keeps its own number after the loop has
    // moved on.
    for (int index = 0; index < int(Label2.size()); ++index)
        connect(Label2[index], &ClickLabel::clicked, this, [this, index] { Label2_Click(index); });
}

// The pointer isn't kept: WA_DeleteOnClose, set in the constructor, frees the form, so nothing may
// touch it after exec() returns.
void frmAbout::showModal(QWidget *owner)
{
    (new frmAbout(owner))->exec();
}

void frmAbout::setUrlOpener(UrlOpener opener)
{
    // Label2_Click reads the opener at the moment of the click, so a change also reaches a window
    // that is already open.
    urlOpener() = std::move(opener);
}

void frmAbout::Command1_Click()
{
    accept();
}

void frmAbout::Label2_Click(int index)
{
    // The credit labels 0 and 1 are connected too, but their clicks end here.
    if (index != 2)
        return;
    const QUrl address(QString::fromLatin1(kMakerWebAddress));
    // Whether a browser opened is not our concern; the window stays open either way.
    if (urlOpener())
        urlOpener()(address);
    else
        QDesktopServices::openUrl(address);
}
