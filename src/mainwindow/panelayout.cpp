// The pane layout arithmetic of the main window, step by step.
#include "panelayout.h"

#include <cmath>

namespace mainwindow {
namespace {

// A widget refuses a negative width or height: the step then changes nothing at all.
void applyStep(TwipsRect &widget, const TwipsRect &wanted)
{
    if (wanted.width < 0 || wanted.height < 0)
        return;
    widget = wanted;
}

void setWidth(TwipsRect &widget, double width)
{
    applyStep(widget, {widget.left, widget.top, width, widget.height});
}

void setHeight(TwipsRect &widget, double height)
{
    applyStep(widget, {widget.left, widget.top, widget.width, height});
}

void setLeft(TwipsRect &widget, double left)
{
    applyStep(widget, {left, widget.top, widget.width, widget.height});
}

TwipsRect besideOf(const TwipsRect &pane, const TwipsRect &gridPane, double gap)
{
    return {pane.left + pane.width + gap, gridPane.top, gridPane.width, gridPane.height};
}

} // namespace

PaneGeometry layOutPanes(
    double clientWidth, double clientHeight, double paneBorder, const PaneGeometry &current)
{
    PaneGeometry c = current;
    const double L = c.gridPane.left;
    const double T = c.gridPane.top;
    const auto innerWidth = [&](const TwipsRect &pane) { return pane.width - 2 * paneBorder; };
    const auto innerHeight = [&](const TwipsRect &pane) { return pane.height - 2 * paneBorder; };

    // The third of the width in single precision: it decides where the pane width steps.
    const float third = float(clientWidth) / 3.0f;
    const double W = std::floor(double(third) - 1.33 * L);
    const double H = clientHeight - T - L;
    applyStep(c.gridPane, {L, T, W, H});
    applyStep(c.dayPane, besideOf(c.gridPane, c.gridPane, L));
    applyStep(c.todoPane, besideOf(c.dayPane, c.gridPane, L));

    setWidth(c.monthTitle, innerWidth(c.gridPane));
    setLeft(c.nextMonthButton, innerWidth(c.gridPane) - c.nextMonthButton.width);
    setWidth(c.monthGrid, innerWidth(c.gridPane) - c.monthGrid.left);
    setHeight(c.monthGrid, innerHeight(c.gridPane) - c.monthGrid.top);

    setWidth(c.dayHeading, innerWidth(c.dayPane));
    setWidth(c.dayEditor, innerWidth(c.dayPane) - c.dayEditor.left);
    setHeight(c.dayEditor, innerHeight(c.dayPane) - c.dayEditor.top);

    setWidth(c.todoHeading, innerWidth(c.todoPane));
    setWidth(c.todoEditor, innerWidth(c.todoPane) - c.todoEditor.left);
    setHeight(c.todoEditor, innerHeight(c.todoPane) - c.todoEditor.top);
    return c;
}

} // namespace mainwindow
