// Drives the modal windows that a command opens in a test: an action runs on the next modal
// window (of a wanted type) once it is shown, from inside the event loop that the window runs.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>

namespace testing_support {

// How a test waits for a modal window.
struct ModalWait
{
    // A modal window to pass over, usually the one whose action opens the awaited one; the
    // wait ends quietly when that window is deleted.
    QWidget *besides = nullptr;
    // Counted from when the wait is the next one to be served.
    int timeoutMs = 5000;
    // A window that does not come within the time is a failure, and the modal window then up
    // is closed; else the wait is dropped quietly.
    bool required = true;
    // A window that the action leaves open is a failure, and is closed so that the test does
    // not hang in its loop.
    bool mustClose = false;
};

// Arranges that `act` runs on the next modal window once it is shown. Waits are served in the
// order they were arranged, each on a window that no wait was served on yet, so a wait arranged
// in an action is served on a window that the action opens.
void onNextModal(std::function<void(QWidget *)> act, const ModalWait &wait = {});

namespace detail {
void arrange(std::function<bool(QWidget *)> accepts, const char *typeName,
    std::function<void(QWidget *)> act, const ModalWait &wait);
}

// The same for a window of type `Window`: modal windows of other types are passed over.
template<class Window> void whenModal(std::function<void(Window *)> act, const ModalWait &wait = {})
{
    detail::arrange([](QWidget *w) { return qobject_cast<Window *>(w) != nullptr; },
        Window::staticMetaObject.className(),
        [act = std::move(act)](QWidget *w) { act(qobject_cast<Window *>(w)); }, wait);
}

// What the driver saw of the message box it answered.
struct ModalSeen
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Arranges that the next modal window is answered with `button` when it is a message box (and
// closed when it is not); `seen` is filled in.
void answerNextMessageBox(QMessageBox::StandardButton button, ModalSeen *seen = nullptr);

} // namespace testing_support
