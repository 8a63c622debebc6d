// The first paint: a one-shot event filter on the window.
#include "firstpaint.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace mainwindow {

FirstPaint::FirstPaint(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_report(qEnvironmentVariableIsSet("DENDRA_REPORT_FIRST_PAINT"))
{
    window->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        // Queued, so that it runs once this paint has been drawn and flushed to the screen.
        QMetaObject::invokeMethod(this, &FirstPaint::reached, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaint::reached()
{
    if (m_report) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint %lld\n",
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
    }
    emit painted();
}

} // namespace mainwindow
