// The debounced recovery file writer.
#include "recoverywriter.h"

#include <QFile>
#include <memory>

namespace recovery {

// Turns bursts of changes into single background writes. Each change restarts the timer; when it
// runs out, the state is taken on this object's thread and handed to the one-thread pool, where
// removals queue up too.
RecoveryWriter::RecoveryWriter(const QString &recoveryPath, const QString &dataFile,
    Snapshot snapshot, std::chrono::milliseconds delay, QObject *parent)
    : QObject(parent)
    , m_recoveryPath(recoveryPath)
    , m_dataFile(dataFile)
    , m_snapshot(std::move(snapshot))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryWriter::startWrite);
    m_pool.setMaxThreadCount(1);
}

RecoveryWriter::~RecoveryWriter()
{
    // Queued writes use this object's members, so they must end before those are destroyed.
    m_pool.waitForDone();
}

void RecoveryWriter::changed()
{
    m_timer.start();
}

void RecoveryWriter::startWrite()
{
    auto state = std::make_shared<CalendarState>(m_snapshot());
    const QDateTime now = QDateTime::currentDateTime();
    const int generation = m_generation;
    m_pool.start([this, path = m_recoveryPath, state, now, generation] {
        // Catches a write still queued when discard() came; one already running finishes, and the
        // removal queued behind it deletes its file.
        if (generation != m_generation)
            return;
        const notes::SaveResult r
            = writeRecoveryFile(path, m_dataFile, now, state->notes, state->toDo, state->geometry);
        QMetaObject::invokeMethod(
            this, [this, r] { emit written(r.ok, r.error); }, Qt::QueuedConnection);
    });
}

notes::SaveResult RecoveryWriter::writeNow()
{
    m_timer.stop();
    // Without this wait an older queued write could replace the newer state written below.
    m_pool.waitForDone();
    const CalendarState state = m_snapshot();
    return writeRecoveryFile(m_recoveryPath, m_dataFile, QDateTime::currentDateTime(), state.notes,
        state.toDo, state.geometry);
}

void RecoveryWriter::discard()
{
    m_timer.stop();
    ++m_generation;
    m_pool.start([path = m_recoveryPath] { QFile::remove(path); });
}

void RecoveryWriter::waitForWrites()
{
    m_pool.waitForDone();
}

} // namespace recovery
