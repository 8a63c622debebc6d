// Keeps the recovery file up to date while typing: a burst of changes writes once, a while
// after the last one, and the writing runs on a thread of its own so that typing never waits.
#pragma once

#include "recoveryfile.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>

namespace recovery {

// The wait after the last change before the recovery file is written.
inline constexpr std::chrono::milliseconds kRecoveryDelay{2000};

class RecoveryWriter : public QObject
{
    Q_OBJECT
public:
    // Takes the state to write; called on the writer's thread (the GUI thread) when a write is
    // due, and cheap there, as the note table's texts are shared, not copied.
    using Snapshot = std::function<CalendarState()>;

    RecoveryWriter(const QString &recoveryPath, const QString &dataFile, Snapshot snapshot,
        std::chrono::milliseconds delay = kRecoveryDelay, QObject *parent = nullptr);
    // Waits for a write in progress, so that no half-written file is left behind.
    ~RecoveryWriter() override;

    const QString &recoveryPath() const { return m_recoveryPath; }
    // Another file from now on; a write already begun finishes at the old one.
    void setRecoveryPath(const QString &path) { m_recoveryPath = path; }

    // Something unsaved changed: the recovery file is written `delay` after the last change.
    void changed();
    // A change is waiting for its write.
    bool isPending() const { return m_timer.isActive(); }

    // Writes at once on the calling thread, after any write in progress: for ending the program.
    notes::SaveResult writeNow();

    // The changes are saved or given up: a waiting write is dropped and the file removed.
    void discard();

    // Waits until every write and removal begun so far has finished.
    void waitForWrites();

signals:
    // After each write, on the writer's thread.
    void written(bool ok, const QString &error);

private:
    void startWrite();

    QString m_recoveryPath;
    QString m_dataFile;
    Snapshot m_snapshot;
    QTimer m_timer;
    // One thread, so that writes and removals happen in the order they were asked for.
    QThreadPool m_pool;
    // Raised by discard(): a write asked for before it is not begun any more.
    std::atomic<int> m_generation = 0;
};

} // namespace recovery
