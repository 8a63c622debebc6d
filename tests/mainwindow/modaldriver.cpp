// Answers modal windows in the order they come, each inside its own event loop.
#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <deque>

namespace testing_support {
namespace {

struct Queue
{
    std::deque<std::function<void(QWidget *)>> actions;
    // A QPointer clears itself when the widget is destroyed, so a later dialog created at the same
    // address isn't taken for one already answered.
    QPointer<QWidget> lastHandled;
    bool polling = false;
    int idlePolls = 0;
};

Queue &queue()
{
    static Queue q;
    return q;
}

// Runs from a timer, which the modal window's own event loop delivers, and arms itself again until
// the queue is empty. `polling` keeps this to one chain of timers.
void poll()
{
    Queue &q = queue();
    if (q.actions.empty()) {
        q.polling = false;
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && modal != q.lastHandled) {
        q.lastHandled = modal;
        q.idlePolls = 0;
        // Taken out of the queue before it is called, so an action that arranges a further answer
        // adds to a queue that no longer holds itself.
        auto act = std::move(q.actions.front());
        q.actions.pop_front();
        act(modal);
    } else if (++q.idlePolls > 500) { // about five seconds: the modal never came
        q.actions.clear();
        q.idlePolls = 0;
    }
    QTimer::singleShot(10, poll);
}

} // namespace

void onNextModal(std::function<void(QWidget *)> act)
{
    Queue &q = queue();
    q.actions.push_back(std::move(act));
    if (!q.polling) {
        q.polling = true;
        q.idlePolls = 0;
        QTimer::singleShot(0, poll);
    }
}

void answerNextMessageBox(QMessageBox::StandardButton button, ModalSeen *seen)
{
    onNextModal([button, seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Any other kind of modal window is closed so that its loop ends, and `seen->shown` stays
        // false to tell the test.
        if (!box) {
            modal->close();
            return;
        }
        if (seen) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
        }
        if (QAbstractButton *b = box->button(button))
            b->click();
        else
            box->reject();
    });
}

} // namespace testing_support
