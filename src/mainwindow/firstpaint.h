// The moment the main window first reaches the screen: what the first frame does not show is
// done after it, and the start-up measure is told of it.
#pragma once

#include <QObject>

class QWidget;

namespace mainwindow {

// Emits painted() once, when the window's first paint has been drawn and flushed. With
// DENDRA_REPORT_FIRST_PAINT set, first writes "first-paint <ns>" on standard output, the steady
// clock's nanoseconds at that moment, for the start-up measure.
class FirstPaint : public QObject
{
    Q_OBJECT
public:
    explicit FirstPaint(QWidget *window);

signals:
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reached();

    QWidget *m_window;
    bool m_report;
};

} // namespace mainwindow
