// SafeKeeping: the window's side of keeping the data file safe. It asks the start-up
// questions (the file open elsewhere, the recovery of unsaved changes), keeps the recovery
// file up to date, ends the program on SIGTERM, SIGHUP and SIGINT and with the session, saves
// through the guard (backup, merge) with its messages, and shows the line under the menu bar
// when the file changed elsewhere.
#pragma once

#include "notes/datafile.h"
#include "recovery/datafileguard.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMainWindow;
class QSessionManager;
class QToolBar;

namespace recovery {
class TerminationSignals;
}

namespace mainwindow {

// What SafeKeeping needs of the window that shows the calendar.
struct ShownCalendar
{
    QMainWindow *window = nullptr;
    notes::NoteTable *notes = nullptr; // the open calendar's
    std::function<QString()> toDo;
    std::function<void(const QString &)> setToDo;
    std::function<std::optional<notes::WindowGeometry>()> geometry;
    std::function<void(const notes::DataFileHeader &)> applyGeometry;
    // The day editor, the headings and the grid shown again from the note table.
    std::function<void()> refresh;
};

class SafeKeeping : public QObject
{
    Q_OBJECT
public:
    SafeKeeping(ShownCalendar shown, const QString &dataFile,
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

    // An unsaved change (typing in either editor, an annual event added or removed).
    void changed();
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

    // "Open &Backups Folder", for the Calendar menu.
    QAction *openBackupsFolderAction() const { return m_openBackupsFolder; }
    recovery::DataFileGuard &guard() { return *m_guard; }

    // The window's closing question with its Save on Yes; true when the program may end. The
    // end of the session asks it when the session manager allows.
    std::function<bool()> maybeClose;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takeLock();
    recovery::CalendarState state() const;
    void offerRecovery();
    void tellRecoveryTrouble(const QString &text);
    void show(const QString &toDo, const notes::DataFileHeader *geometry);
    void onChangedOnDisk(const recovery::ChangeCheck &check);
    void endBySignal(int signalNumber);
    void commitData(QSessionManager &manager);
    void openBackupsFolder();

    ShownCalendar m_shown;
    std::unique_ptr<recovery::DataFileGuard> m_guard;
    std::unique_ptr<recovery::TerminationSignals> m_signals;
    QToolBar *m_changedElsewhereBar = nullptr;
    QLabel *m_changedElsewhereLine = nullptr;
    QAction *m_openBackupsFolder = nullptr;
    // While the window is given a state that is not typing (a reload, a merge, a recovery).
    bool m_showing = false;
    bool m_fileRead = false;
    bool m_ending = false;
    bool m_sessionAnswered = false;
    bool m_recoveryTroubleTold = false;
};

} // namespace mainwindow
