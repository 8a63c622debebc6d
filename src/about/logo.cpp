// The shared logo. Its controls are made in stacking order: banner, then icon, then the words.
#include "logo.h"

#include "formkit.h"
#include "platform/programicon.h"
#include "shape.h"

#include <QFontMetrics>
#include <algorithm>

namespace about {

namespace {
constexpr int kIconTwips = 480;
constexpr int kDendraWidth = 1155, kDendraHeight = 510;
constexpr int kCalendarWidth = 1920, kCalendarHeight = 450;
} // namespace

LogoWidgets addLogo(QWidget *form, const LogoPlacement &twips)
{
    LogoWidgets logo;

    logo.banner = new Shape(form, std::nullopt, 0, kPaleYellow);
    logo.banner->setObjectName(QStringLiteral("Shape1"));
    logo.banner->setGeometry(
        pixelRect(twips.banner.x(), twips.banner.y(), twips.banner.width(), twips.banner.height()));

    logo.icon = new QLabel(form);
    logo.icon->setObjectName(QStringLiteral("Image1_0"));
    const QRect iconBox = pixelRect(twips.icon.x(), twips.icon.y(), kIconTwips, kIconTwips);
    logo.icon->setGeometry(iconBox);
    logo.icon->setPixmap(platform::programIcon().pixmap(iconBox.size()));

    logo.dendra = addLabel(form, QStringLiteral("Label1_3"), QStringLiteral("dendra"),
        QRect(twips.dendra, QSize(kDendraWidth, kDendraHeight)), arialFont(18, true, true));
    setTextColour(logo.dendra, kDarkRed);
    // The italic "a" of Arial 18 point bold italic overhangs the designed box by a few pixels;
    // the label grows to the right rather than cut the word off.
    const int inkRight
        = QFontMetrics(logo.dendra->font()).boundingRect(logo.dendra->text()).right();
    logo.dendra->resize(std::max(logo.dendra->width(), inkRight + 1), logo.dendra->height());

    logo.calendar = addLabel(form, QStringLiteral("Label1_4"), QStringLiteral("Calendar"),
        QRect(twips.calendar, QSize(kCalendarWidth, kCalendarHeight)), arialFont(18, true));
    setTextColour(logo.calendar, kBlack);
    return logo;
}

} // namespace about
