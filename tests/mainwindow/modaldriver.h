// Answers the next modal window (a message box or a dialog) from inside its own event loop.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace testing_support {

// What the driver saw of the modal window it answered.
struct ModalSeen
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Arranges that the next modal message box is answered with `button`; `seen` is filled in.
void answerNextMessageBox(QMessageBox::StandardButton button, ModalSeen *seen = nullptr);

// Arranges that `act` runs on the next modal widget once it is shown; modal windows are
// answered in the order their answers were arranged.
void onNextModal(std::function<void(QWidget *)> act);

} // namespace testing_support
