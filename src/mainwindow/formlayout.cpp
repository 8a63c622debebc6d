// The pane layout arithmetic of the main window's resize, step by step.
#include "formlayout.h"

#include <cmath>

namespace mainwindow {
namespace {

// A control refuses a negative width or height: the step then changes nothing at all.
void applyStep(TwipsRect &control, const TwipsRect &wanted)
{
    if (wanted.width < 0 || wanted.height < 0)
        return;
    control = wanted;
}

void setWidth(TwipsRect &control, double width)
{
    applyStep(control, {control.left, control.top, width, control.height});
}

void setHeight(TwipsRect &control, double height)
{
    applyStep(control, {control.left, control.top, control.width, height});
}

void setLeft(TwipsRect &control, double left)
{
    applyStep(control, {left, control.top, control.width, control.height});
}

TwipsRect besideOf(const TwipsRect &pane, const TwipsRect &gridPane, double gap)
{
    return {pane.left + pane.width + gap, gridPane.top, gridPane.width, gridPane.height};
}

} // namespace

FormControls layoutForm(double SW, double SH, double paneBorder, const FormControls &current)
{
    FormControls c = current;
    const double L = c.Picture1_2.left;
    const double T = c.Picture1_2.top;
    const auto innerWidth = [&](const TwipsRect &pane) { return pane.width - 2 * paneBorder; };
    const auto innerHeight = [&](const TwipsRect &pane) { return pane.height - 2 * paneBorder; };

    // The third of the width in single precision: it decides where the pane width steps.
    const float third = float(SW) / 3.0f;
    const double W = std::floor(double(third) - 1.33 * L);
    const double H = SH - T - L;
    applyStep(c.Picture1_2, {L, T, W, H});
    applyStep(c.Picture1_0, besideOf(c.Picture1_2, c.Picture1_2, L));
    applyStep(c.Picture1_1, besideOf(c.Picture1_0, c.Picture1_2, L));

    setWidth(c.Label1_0, innerWidth(c.Picture1_2));
    setLeft(c.CalCommand2_0, innerWidth(c.Picture1_2) - c.CalCommand2_0.width);
    setWidth(c.CalendarPic1_0, innerWidth(c.Picture1_2) - c.CalendarPic1_0.left);
    setHeight(c.CalendarPic1_0, innerHeight(c.Picture1_2) - c.CalendarPic1_0.top);

    setWidth(c.Label1_3, innerWidth(c.Picture1_0));
    setWidth(c.Text1_0, innerWidth(c.Picture1_0) - c.Text1_0.left);
    setHeight(c.Text1_0, innerHeight(c.Picture1_0) - c.Text1_0.top);

    setWidth(c.Label1_1, innerWidth(c.Picture1_1));
    setWidth(c.Text1_1, innerWidth(c.Picture1_1) - c.Text1_1.left);
    setHeight(c.Text1_1, innerHeight(c.Picture1_1) - c.Text1_1.top);
    return c;
}

} // namespace mainwindow
