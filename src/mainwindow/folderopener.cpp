// openFolder: xdg-open watched to its end, or QDesktopServices, then the message.
#include "folderopener.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace mainwindow {

namespace {

void tellNotOpened(QWidget *window, const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("folderNotOpenedMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Not exec(): the message comes from the launcher's end, wherever the user is by then.
    box->open();
}

} // namespace

void openFolder(
    QWidget *window, const QString &folder, const QString &title, const QString &notOpenedText)
{
    const QString text = notOpenedText.arg(QDir::toNativeSeparators(folder));
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
            tellNotOpened(window, title, text);
        return;
    }
    // A launcher that runs the file manager in the foreground ends with it; should the window
    // close first, only the launcher is stopped, not the file manager it started.
    auto *process = new QProcess(window);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
        [window, process, title, text](int exitCode, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || exitCode != 0)
                tellNotOpened(window, title, text);
            process->deleteLater();
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
        [window, process, title, text](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            tellNotOpened(window, title, text);
            process->deleteLater();
        });
    process->start(launcher, {folder});
}

} // namespace mainwindow
