// The main window's pane layout: from the client size in twips to the rectangles of the three
// panes and of the controls that stretch inside them.
#pragma once

namespace mainwindow {

// A control's place and size in twips in its container.
struct TwipsRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

// Every control that the layout places, named after the control.
struct FormControls
{
    TwipsRect Picture1_2; // grid pane; its left and top are the margins, never changed
    TwipsRect Picture1_0; // day pane
    TwipsRect Picture1_1; // To Do pane
    TwipsRect Label1_0; // grid title
    TwipsRect CalCommand2_0; // next-month button
    TwipsRect CalendarPic1_0; // month grid
    TwipsRect Label1_3; // day heading
    TwipsRect Text1_0; // day editor
    TwipsRect Label1_1; // To Do heading
    TwipsRect Text1_1; // To Do editor
    friend bool operator==(const FormControls &, const FormControls &) = default;
};

// The controls laid out for a client area of SW x SH twips; a pane's inner size is its outer
// size less paneBorder on each side. Each step reads what the earlier ones set, and a step
// whose width or height would be negative keeps its control where and as it was.
FormControls layoutForm(double SW, double SH, double paneBorder, const FormControls &current);

} // namespace mainwindow
