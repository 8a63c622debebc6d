// The title of a window as the window system shows it: its "[*]" becomes "*" while the window
// is modified, and nothing otherwise.
#pragma once

#include <QString>
#include <QWidget>

namespace testing_support {

inline QString shownTitle(const QWidget &window)
{
    QString title = window.windowTitle();
    return title.replace(
        QLatin1String("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

} // namespace testing_support
