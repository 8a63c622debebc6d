// A message box whose text is shown as plain text: for any text that holds a path, a file's
// content or a system error, so that markup in a folder's name is shown as it is, never drawn
// or made a link.
#pragma once

#include <QMessageBox>

namespace platform {

QMessageBox::StandardButton plainTextBox(QMessageBox::Icon icon, QWidget *parent,
    const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace platform
