// Keeps the recovery file up to date while typing: a burst of changes writes once, a while
// after the last one, and the writing runs on a thread of its own so that typing never waits.
#pragma once

#include "recoveryfile.h"

#include <QObject>
#include <QStringList>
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
    // The places tried in turn when a write at the recovery path fails (its folder is a file,
    // a folder or a link stands at its name): the first that takes the write is the recovery
    // path from then on, and `moved` tells.
    void setAlternatives(const QStringList &paths) { m_alternatives = paths; }
    // The key the files are encrypted with from the next write on; null for plain text.
    void setKey(calendar::SessionKey key) { m_key = std::move(key); }

    // Something unsaved changed: the recovery file is written `delay` after the last change.
    void changed();
    // A change is waiting for its write.
    bool isPending() const { return m_timer.isActive(); }

    // Writes at once on the calling thread, after any write in progress: for ending the program.
    platform::Outcome writeNow();

    // The changes are saved or given up: a waiting write is dropped and the file removed.
    void discard();

    // Waits until every write and removal begun so far has finished.
    void waitForWrites();

signals:
    // After each write, on the writer's thread; `error` is the last place's reason.
    void written(bool ok, const QString &error);
    // The recovery file is written at `path` from now on, since `reason` kept it from its place.
    void moved(const QString &path, const QString &reason);

private:
    struct Written
    {
        platform::Outcome result = platform::Outcome::done();
        QString path; // where it was written, when it was
        QString firstError; // why the first place did not take it
    };
    // Writes at the first of `places` that takes the write.
    Written write(const QStringList &places, const QDateTime &now, const CalendarState &state,
        const crypto::PassphraseKey *key) const;
    void wrote(const Written &w, const QString &tried);
    void startWrite();

    QString m_recoveryPath;
    QStringList m_alternatives;
    QString m_dataFile;
    calendar::SessionKey m_key;
    Snapshot m_snapshot;
    QTimer m_timer;
    // One thread, so that writes and removals happen in the order they were asked for.
    QThreadPool m_pool;
    // Raised by discard(): a write asked for before it is not begun any more.
    std::atomic<int> m_generation = 0;
};

} // namespace recovery
