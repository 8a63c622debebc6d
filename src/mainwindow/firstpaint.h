// A test-only report for the start-up measure: the moment the main window first reaches the
// screen, written on standard output when DENDRA_REPORT_FIRST_PAINT is set.
#pragma once

class QWidget;

namespace mainwindow {

// With DENDRA_REPORT_FIRST_PAINT set, writes "first-paint <ns>" once, the steady clock's
// nanoseconds when the window's first paint has been flushed. Does nothing otherwise.
void reportFirstPaintIfAsked(QWidget *window);

} // namespace mainwindow
