// Opening a folder in the desktop's file manager, and naming the folder when none opens it.
#pragma once

#include <QString>

class QWidget;

namespace mainwindow {

// Shows `folder` in the file manager. xdg-open, where there is one, tells only by its exit
// status whether a program took the folder (Qt's launch of it succeeds as soon as the script
// starts); without it Qt's own way is taken. When no program opens the folder, a message
// over `window`, titled `title`, gives `notOpenedText` with the folder's path, selectable, so that
// the user can go there by hand. Returns at once; the message comes when the launcher has ended.
void openFolder(
    QWidget *window, const QString &folder, const QString &title, const QString &notOpenedText);

} // namespace mainwindow
