// The logo that the About and Reference windows share: icon, banner, "dendra" and "Calendar".
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace about {

// The places differ a little between the two windows; all are in twips.
struct LogoPlacement
{
    QPoint icon;
    QRect banner;
    QPoint dendra;
    QPoint calendar;
};

// Adds the icon, the banner and the two words of the logo to the dialog.
void addLogo(QWidget *dialog, const LogoPlacement &twips);

} // namespace about
