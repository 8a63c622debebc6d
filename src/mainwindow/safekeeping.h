// SafeKeeping: the window's side of the file service. It asks the questions and shows the
// messages of the diary's files: the start-up questions (the file open elsewhere, an unreadable
// file, the recovery of unsaved changes), Save's (merge, backup, a file that is no calendar)
// and the closing question; ends the program on SIGTERM, SIGHUP and SIGINT, and shows the line
// under the menu bar when the file changed elsewhere.
#pragma once

#include "calendar/calendarfile.h"
#include "idlelock.h"
#include "passwords.h"

#include <QCoreApplication>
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
    // `file` is the window's file service, over the window's calendar document, into which a
    // recovery goes.
    SafeKeeping(QMainWindow &window, calendar::CalendarFile &file, QObject *parent = nullptr);
    ~SafeKeeping() override;

    // Before the file is read: takes the lock, asking when another copy of the program holds
    // it. False when the answer is No: the program ends without touching anything. With no
    // lock file there, the lock is taken a moment later, when the window is up.
    bool lockOrAsk();
    // Reads the data file into the calendar. A file that exists but cannot be read is told,
    // and the calendar starts empty; so are days kept in the file that the calendar cannot show.
    // An encrypted one asks its passphrase; false when that is cancelled.
    bool load();
    // After the file was read and the window took its geometry: the calendar is the base of a
    // merge, then the recovery of a run that did not end properly is offered. Changes before
    // count as none.
    void fileRead();

    bool hasUnsavedChanges() const { return m_file.hasUnsavedChanges(); }

    // Save, while the window waits: asks first when the file was unreadable at start-up, then
    // saves through the file service (the day's backup, the merge with a copy changed
    // elsewhere, shown at once), and tells what came of it. A file in its place that is no
    // calendar asks whether to save over it. False when nothing was written. A Save in
    // progress is waited for first.
    bool save();
    // Ctrl+S: the same, the window answering while the file service saves: typing meanwhile
    // goes into the calendar and stays unsaved, for the next Save. A Save asked for while one
    // is in progress follows it.
    void startSave();
    // The Save in progress, if any, done and what came of it told (at closing).
    void waitForSave();
    // The closing question, "Save Changes"; true when the answer is Yes.
    bool askToSaveChanges();
    // No at closing: the changes are given up and the recovery file removed.
    void discardChanges();
    // True when the window may close without its question: the program is ending by a signal,
    // or the session's end already had its answer.
    bool closesWithoutAsking() const { return m_ending || m_sessionAnswered; }

    calendar::CalendarFile &file() { return m_file; }
    Passwords &passwords() { return m_passwords; }
    IdleLock &idleLock() { return m_idleLock; }

    // The end of the session had the window's closing question answered: the window closes
    // then without it. An unsaved change calls that off.
    void sessionAnswered() { m_sessionAnswered = true; }

signals:
    // A Save begun by startSave() wrote the calendar as it is now: nothing is unsaved.
    void savedAsShown();

public slots:
    // Calendar > Open Backups Folder: the folder in the file manager, made if it is missing.
    void openBackupsFolder();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takeLock();
    // Before a Save of a file that was unreadable at start-up: whether to replace it.
    bool mayReplace();
    void onSaveFinished(const calendar::SaveOutcome &saved);
    void offerRecovery();
    // The file on disk is no copy of the calendar (saved.refused): asks whether to save over
    // it, save the calendar elsewhere or cancel. True for "over it": the next save replaces
    // that file. Saving elsewhere writes a copy and keeps the changes unsaved here.
    bool askAboutRefusedFile(const calendar::SaveOutcome &saved);
    // The messages of a Save: the backup that failed, which came first, then the result.
    void tellAbout(const calendar::SaveOutcome &saved);
    void tellBackupFailure(const QString &error);
    void tellRecoveryTrouble(const QString &text);
    void onChangedOnDisk();
    // The line under the menu bar: a copy to merge at the next Save, or one that Save asks about.
    void showChangedElsewhere(bool refusedCopy);
    void endBySignal(int signalNumber);

    // An unsaved change (typing in either editor, an annual event added or removed).
    void changed();

    QMainWindow &m_window;
    calendar::CalendarFile &m_file;
    calendar::Calendar &m_calendar;
    Passwords m_passwords;
    IdleLock m_idleLock;
    std::unique_ptr<recovery::TerminationSignals> m_signals;
    QToolBar *m_changedElsewhereBar = nullptr;
    QLabel *m_changedElsewhereLine = nullptr;
    bool m_fileRead = false;
    bool m_ending = false;
    bool m_sessionAnswered = false;
    bool m_recoveryTroubleTold = false;
    // Ctrl+S came while a Save was in progress.
    bool m_saveAgain = false;
};

} // namespace mainwindow
