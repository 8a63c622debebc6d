// The shared logo. Its widgets are made in stacking order: banner, then icon, then the words.
#include "logo.h"

#include "dialogkit.h"
#include "platform/programicon.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <algorithm>

namespace about {

namespace {
constexpr int kIconTwips = 480;
constexpr int kDendraWidth = 1155, kDendraHeight = 510;
constexpr int kCalendarWidth = 1920, kCalendarHeight = 450;
} // namespace

void addLogo(QWidget *dialog, const LogoPlacement &twips)
{
    auto *banner = new QWidget(dialog);
    banner->setObjectName(QStringLiteral("logoBanner"));
    banner->setGeometry(rectFromTwips(twips.banner));
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::Window, kPaleYellow);
    banner->setPalette(bannerPalette);
    banner->setAutoFillBackground(true);
    // Decoration: clicks go to whatever lies under it.
    banner->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *icon = new QLabel(dialog);
    icon->setObjectName(QStringLiteral("logoIcon"));
    const QRect iconBox = rectFromTwips(QRect(twips.icon, QSize(kIconTwips, kIconTwips)));
    icon->setGeometry(iconBox);
    icon->setPixmap(platform::programIcon().pixmap(iconBox.size()));

    QLabel *dendra = addLabel(dialog, QStringLiteral("logoDendra"), QStringLiteral("dendra"),
        QRect(twips.dendra, QSize(kDendraWidth, kDendraHeight)),
        platform::arialFont(18, true, true));
    setTextColour(dendra, kDarkRed);
    // The italic "a" of Arial 18 point bold italic overhangs its box by a few pixels; the label
    // grows to the right rather than cut the word off.
    const int inkRight = QFontMetrics(dendra->font()).boundingRect(dendra->text()).right();
    dendra->resize(std::max(dendra->width(), inkRight + 1), dendra->height());

    QLabel *calendar = addLabel(dialog, QStringLiteral("logoCalendar"), QStringLiteral("Calendar"),
        QRect(twips.calendar, QSize(kCalendarWidth, kCalendarHeight)),
        platform::arialFont(18, true));
    setTextColour(calendar, kBlack);
}

} // namespace about
