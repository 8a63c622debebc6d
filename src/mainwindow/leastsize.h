// The least client area of the main window: what the panes' headings and the month grid's
// seven columns need, and the client size whose panes give them that.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace mainwindow {

// A client size in twips.
struct ClientTwips
{
    double width = 0;
    double height = 0;
    friend bool operator==(const ClientTwips &, const ClientTwips &) = default;
};

// The least client area, in twips, that layOutPanes gives panes of at least paneInnerWidth x
// paneInnerHeight inside their borders of paneBorder, with the grid pane's left and top
// margins.
ClientTwips leastClientSize(double paneInnerWidth, double paneInnerHeight, double paneBorder,
    double paneLeft, double paneTop);

// What the panes need inside, in pixels.
struct PaneNeeds
{
    int width = 0;
    int height = 0;
};

// The texts measured: the month title (in every month, between the month buttons, which
// reach `monthButtonReach` pixels in from each side), the day heading on every weekday of
// every month, the To Do heading, and the grid's seven columns of day numbers as a day with a
// note draws them, with the header and six weeks of digits below the title's place
// (`gridTop` pixels); the editors' panes need their heading and a line below it.
PaneNeeds paneNeeds(const QFont &headingFont, int monthButtonReach, int gridTop, int headingHeight,
    const QString &toDoHeading);

// The least client area in pixels for those needs, the panes' borders paneBorder pixels and
// the grid pane's margins paneLeft and paneTop twips.
QSize leastClientPixels(const PaneNeeds &needs, int paneBorder, double paneLeft, double paneTop);

} // namespace mainwindow
