// The first-paint report: a one-shot event filter on the window.
#include "firstpaint.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace mainwindow {
namespace {

class FirstPaintReporter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued, so that it runs once this paint has been drawn and flushed to the screen.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::printf("first-paint %lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                    std::fflush(stdout);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

void reportFirstPaintIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIsSet("DENDRA_REPORT_FIRST_PAINT"))
        window->installEventFilter(new FirstPaintReporter(window));
}

} // namespace mainwindow
