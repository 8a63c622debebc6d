// The main window's pane layout: from the client size in twips to the rectangles of the three
// panes and of the controls that stretch inside them.
#pragma once

namespace mainwindow {

// A widget's place and size in twips in its parent.
struct TwipsRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

// Every widget that the layout places, in its pane (the panes in the client area).
struct PaneGeometry
{
    TwipsRect gridPane; // its left and top are the margins, never changed
    TwipsRect dayPane;
    TwipsRect todoPane;
    TwipsRect monthTitle;
    TwipsRect nextMonthButton;
    TwipsRect monthGrid;
    TwipsRect dayHeading;
    TwipsRect dayEditor;
    TwipsRect todoHeading;
    TwipsRect todoEditor;
    friend bool operator==(const PaneGeometry &, const PaneGeometry &) = default;
};

// The widgets laid out for a client area of clientWidth x clientHeight twips; a pane's inner
// size is its outer size less paneBorder on each side. Each step reads what the earlier ones
// set, and a step whose width or height would be negative keeps its widget where and as it was.
PaneGeometry layOutPanes(
    double clientWidth, double clientHeight, double paneBorder, const PaneGeometry &current);

} // namespace mainwindow
