// AboutDialog: built from fixed positions in twips; only the link label acts on a click.
#include "aboutdialog.h"

#include "clicklabel.h"
#include "dialogkit.h"
#include "linewidget.h"
#include "logo.h"
#include "maker.h"
#include "platform/twips.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPixmap>

namespace about {
namespace {

// Section -1 is what follows the last space, so "One Two Three" gives "Three"; a name without a
// space comes back whole.
QString lastWord(const QString &name)
{
    return name.section(QLatin1Char(' '), -1);
}

} // namespace

// Builds every child with this dialog as parent, so Qt deletes them along with it. Positions and
// sizes are in twips and are converted on the way to pixels, so a new control should be placed in
// the same unit.
AboutDialog::AboutDialog(QWidget *owner)
    : QDialog(owner)
{
    // Runs before the pictures are set up, because the maker's logo below is loaded from a
    // resource path.
    registerResources();
    setObjectName(QStringLiteral("aboutDialog"));
    setUpFixedSizeDialog(this, QStringLiteral("About Dendra Calendar"), 4725, 2880);

    addLogo(this, {QPoint(75, 75), QRect(345, 135, 4305, 345), QPoint(690, 60), QPoint(1305, 330)});

    addLabel(this, QStringLiteral("versionLabel"), QStringLiteral(DENDRA_VERSION),
        QRect(2850, 585, 345, 285), platform::arialFont(8.25, true));

    addLabel(this, QStringLiteral("developedByLabel"), QStringLiteral("Developed by:"),
        QRect(165, 1965, 1200, 270), platform::arialFont(8.25));

    auto *makerLogo = new QLabel(this);
    makerLogo->setObjectName(QStringLiteral("makerLogo"));
    makerLogo->setGeometry(rectFromTwips(QRect(540, 2205, 1215, 300)));
    // Stretches the pixmap to fill the label's box whatever its own size, so the box alone sets
    // the proportions shown.
    makerLogo->setScaledContents(true);
    makerLogo->setPixmap(QPixmap(QString::fromLatin1(kMakerLogoResource)));

    QFont smallFonts;
    // "Small Fonts" is rarely installed; a narrow face keeps the word inside its small box.
    smallFonts.setFamilies({QStringLiteral("Small Fonts"), QStringLiteral("Liberation Sans Narrow"),
        QStringLiteral("Arial Narrow")});
    smallFonts.setPointSizeF(6.75);
    addLabel(this, QStringLiteral("makerNameLabel"), lastWord(QString::fromLatin1(kMakerName)),
        QRect(1770, 2370, 450, 180), smallFonts);

    auto *websiteLink = addLabel<ClickLabel>(this, QStringLiteral("websiteLink"),
        QString::fromLatin1(kMakerWebAddress), QRect(60, 2550, 2160, 255),
        platform::arialFont(8.25, true), Qt::AlignRight);
    setTextColour(websiteLink, kBlue);
    websiteLink->setCursor(Qt::UpArrowCursor);
    connect(websiteLink, &ClickLabel::clicked, this, &AboutDialog::openMakerWebsite);

    // The underline is a separate widget, not a font attribute. Its height of 2760 lies inside the
    // link's box, which runs from 2550 to 2805, so moving the link means moving this line too.
    auto *websiteUnderline = new LineWidget(
        this, pointFromTwips(QPoint(150, 2760)), pointFromTwips(QPoint(2205, 2760)), kBlue, 1);
    websiteUnderline->setObjectName(QStringLiteral("websiteUnderline"));

    addOkButton(this, QRect(3570, 2355, 1050, 420));
}

// Blocks the caller in exec() until the dialog is closed, and hands back no pointer, so an opener
// can't be set on a dialog shown this way.
void AboutDialog::showModal(QWidget *owner)
{
    (new AboutDialog(owner))->exec();
}

// Replaces what a click on the link does; an empty opener brings back the desktop's own URL
// handling.
void AboutDialog::setUrlOpener(UrlOpener opener)
{
    m_urlOpener = std::move(opener);
}

void AboutDialog::openMakerWebsite()
{
    const QUrl address(QString::fromLatin1(kMakerWebAddress));
    // Whether a browser opened is not our concern; the window stays open either way.
    if (m_urlOpener)
        m_urlOpener(address);
    else
        QDesktopServices::openUrl(address);
}

} // namespace about
