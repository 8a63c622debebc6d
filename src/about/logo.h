// The logo that the About and Reference windows share: icon, banner, "dendra" and "Calendar".
#pragma once

#include <QLabel>
#include <QPoint>

namespace about {

class Shape;

struct LogoWidgets
{
    QLabel *icon = nullptr;
    Shape *banner = nullptr;
    QLabel *dendra = nullptr;
    QLabel *calendar = nullptr;
};

// The places differ a little between the two windows; all are in twips.
struct LogoPlacement
{
    QPoint icon;
    QRect banner;
    QPoint dendra;
    QPoint calendar;
};

// Adds the logo's controls as Image1(0), Shape1, Label1(3) and Label1(4) of the form.
LogoWidgets addLogo(QWidget *form, const LogoPlacement &twips);

} // namespace about
