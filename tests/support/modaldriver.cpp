// The queue of waits for modal windows, polled while any is pending.
#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

struct Wait
{
    std::function<bool(QWidget *)> accepts;
    const char *typeName;
    std::function<void(QWidget *)> act;
    ModalWait options;
    QPointer<QWidget> besides;
};

// Forgets the window served once it is hidden, so that the same dialog opened again is served
// again.
class ServedWatch : public QObject
{
public:
    void watch(QWidget *window)
    {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window;
        window->installEventFilter(this);
    }
    bool isServed(const QWidget *window) const { return window && window == m_window; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide) {
            m_window->removeEventFilter(this);
            m_window = nullptr;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

struct Queue
{
    std::deque<Wait> waits;
    // The window served while it is shown: the next wait is served on another one.
    ServedWatch served;
    QElapsedTimer sinceFront;
    bool polling = false;
};

Queue &queue()
{
    static Queue q;
    return q;
}

void poll();

void dropFront(Queue &q)
{
    q.waits.pop_front();
    q.sinceFront.start();
}

void serve(Queue &q, QWidget *modal)
{
    Wait wait = std::move(q.waits.front());
    dropFront(q);
    q.served.watch(modal);
    // The next poll is due before the action runs: the action may open another modal window,
    // whose loop runs inside it.
    QTimer::singleShot(10, poll);
    QPointer<QWidget> window(modal);
    wait.act(modal);
    if (wait.options.mustClose && window && window->isVisible()) {
        ADD_FAILURE() << "the " << modal->metaObject()->className() << " stayed open";
        window->close();
    }
}

void poll()
{
    Queue &q = queue();
    if (q.waits.empty()) {
        q.polling = false;
        return;
    }
    const Wait &front = q.waits.front();
    QWidget *modal = QApplication::activeModalWidget();
    if (front.options.besides && !front.besides) {
        dropFront(q); // the window it was arranged beside is gone, and the wait with it
    } else if (modal && modal->isVisible() && !q.served.isServed(modal) && modal != front.besides
        && front.accepts(modal)) {
        serve(q, modal);
        return;
    } else if (q.sinceFront.elapsed() > front.options.timeoutMs) {
        if (front.options.required) {
            ADD_FAILURE() << "no modal " << front.typeName << " appeared";
            if (modal)
                modal->close();
        }
        dropFront(q);
    }
    QTimer::singleShot(10, poll);
}

} // namespace

namespace detail {

void arrange(std::function<bool(QWidget *)> accepts, const char *typeName,
    std::function<void(QWidget *)> act, const ModalWait &wait)
{
    Queue &q = queue();
    if (q.waits.empty())
        q.sinceFront.start();
    q.waits.push_back({std::move(accepts), typeName, std::move(act), wait, wait.besides});
    if (!q.polling) {
        q.polling = true;
        QTimer::singleShot(0, poll);
    }
}

} // namespace detail

void onNextModal(std::function<void(QWidget *)> act, const ModalWait &wait)
{
    detail::arrange([](QWidget *) { return true; }, "window", std::move(act), wait);
}

void answerNextMessageBox(QMessageBox::StandardButton button, ModalSeen *seen)
{
    onNextModal([button, seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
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
