// SafeKeeping: the window's side of keeping the data file safe. It asks the start-up
// questions (the file open elsewhere, the recovery of unsaved changes), keeps the recovery
// file up to date with the calendar document's changes, ends the program on SIGTERM, SIGHUP
// and SIGINT, saves through the guard (backup, merge) with its messages, and shows the line
// under the menu bar when the file changed elsewhere.
#pragma once

#include "calendar/calendar.h"
#include "notes/datafile.h"
#include "recovery/datafileguard.h"

#include <QObject>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMainWindow;
class QToolBar;

namespace recovery {
class TerminationSignals;
}

namespace mainwindow {

class SafeKeeping : public QObject
{
    Q_OBJECT
public:
    // `calendar` is the window's document: its changes are followed by the recovery file, and
    // a recovery, a merge or a file read again go into it.
    SafeKeeping(QMainWindow &window, calendar::Calendar &calendar, const QString &dataFile,
        const recovery::GuardFolders &folders = recovery::GuardFolders::standard(),
        QObject *parent = nullptr);
    ~SafeKeeping() override;

    // Before the file is read: takes the lock, asking when another copy of the program holds
    // it. False when the answer is No: the program ends without touching anything. With no
    // lock file there, the lock is taken a moment later, when the window is up.
    bool lockOrAsk();
    // After the file was read, with its stamp and bytes (empty when none were read):
    // remembers it as the base of a merge, then offers the recovery of a run that did not end
    // properly. Changes before count as none.
    void fileRead(const recovery::FileStamp &stamp, QByteArray bytes);

    bool hasUnsavedChanges() const { return m_guard->hasUnsavedChanges(); }

    // Writes the data file through the guard: the day's backup, the merge with a copy changed
    // elsewhere (shown at once), then the file. The caller tells a failure as before, and then
    // the rest with tellAbout().
    recovery::GuardedSave save();
    // What a Save has to tell before its own result: the backup that failed, which came
    // first. False when the Save's result is not to be told: the file on disk was refused.
    bool tellBefore(const recovery::GuardedSave &saved);
    // The messages after a Save: the merge and its days that kept both texts.
    void tellAbout(const recovery::GuardedSave &saved);
    // The file on disk is no copy of the calendar (saved.refused): asks whether to save over
    // it, save the calendar elsewhere or cancel. True for "over it": the next save replaces
    // that file. Saving elsewhere writes a copy and keeps the changes unsaved here.
    bool askAboutRefusedFile(const recovery::GuardedSave &saved);
    // No at closing: the changes are given up and the recovery file removed.
    void discardChanges();
    // True when the window may close without its question: the program is ending by a signal,
    // or the session's end already had its answer.
    bool closesWithoutAsking() const { return m_ending || m_sessionAnswered; }

    recovery::DataFileGuard &guard() { return *m_guard; }

    // The end of the session had the window's closing question answered: the window closes
    // then without it. An unsaved change calls that off.
    void sessionAnswered() { m_sessionAnswered = true; }

public slots:
    // Calendar > Open Backups Folder: the folder in the file manager, made if it is missing.
    void openBackupsFolder();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takeLock();
    recovery::CalendarState state() const;
    void offerRecovery();
    void tellRecoveryTrouble(const QString &text);
    void onChangedOnDisk(const recovery::ChangeCheck &check);
    // The line under the menu bar: a copy to merge at the next Save, or one that Save asks about.
    void showChangedElsewhere(bool refusedCopy);
    void endBySignal(int signalNumber);

    // An unsaved change (typing in either editor, an annual event added or removed).
    void changed();

    QMainWindow &m_window;
    calendar::Calendar &m_calendar;
    std::unique_ptr<recovery::DataFileGuard> m_guard;
    std::unique_ptr<recovery::TerminationSignals> m_signals;
    QToolBar *m_changedElsewhereBar = nullptr;
    QLabel *m_changedElsewhereLine = nullptr;
    bool m_fileRead = false;
    bool m_ending = false;
    bool m_sessionAnswered = false;
    bool m_recoveryTroubleTold = false;
};

} // namespace mainwindow
