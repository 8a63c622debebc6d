// Drives the modal windows that a command opens: the action runs on the next modal window of
// the wanted type once it is shown, from the event loop that the window runs.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// A window that does not appear within the time is a failure unless it is only watched for.
// The watch ends with `other` (a window to ignore, usually the one that opens the awaited one).
template<class Window>
void whenModal(std::function<void(Window *)> action, QWidget *other = nullptr, int timeoutMs = 5000,
    bool required = true)
{
    auto *poll = new QTimer(other);
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    QPointer<QWidget> skip(other);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *window = qobject_cast<Window *>(modal);
        if (window && modal != skip && window->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(window);
        } else if (elapsed->elapsed() > timeoutMs) {
            poll->stop();
            poll->deleteLater();
            if (required) {
                ADD_FAILURE() << "no modal " << Window::staticMetaObject.className() << " appeared";
                if (modal)
                    modal->close();
            }
        }
    });
    poll->start(10);
}
