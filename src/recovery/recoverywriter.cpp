// The debounced recovery file writer.
#include "recoverywriter.h"

#include "calendar/atomicfile.h"
#include "folders.h"

#include <memory>

namespace recovery {

// Turns a run of edits into one background write: changed() restarts the timer, its timeout takes
// a snapshot in startWrite(), the pool writes it, and a queued call to wrote() brings the result
// back to this object's thread. The pool has one thread, so writes and the removal in discard()
// run in the order they were queued. writeNow() first empties the pool, then writes on the
// caller's thread. When m_recoveryPath fails, the alternatives are tried in turn, and the one that
// took the file becomes m_recoveryPath.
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
    // The queued tasks use this object, so it must outlive them; a write still waiting for the
    // timer is not made.
    m_pool.waitForDone();
}

void RecoveryWriter::changed()
{
    m_timer.start();
}

RecoveryWriter::Written RecoveryWriter::write(const QStringList &places, const QDateTime &now,
    const CalendarState &state, const crypto::PassphraseKey *key) const
{
    Written w;
    for (const QString &place : places) {
        w.result = writeRecoveryFile(
            place, m_dataFile, now, state.notes, state.toDo, state.geometry, key);
        if (w.result.ok()) {
            w.path = place;
            break;
        }
        if (w.firstError.isEmpty())
            w.firstError = w.result.reason();
    }
    return w;
}

void RecoveryWriter::wrote(const Written &w, const QString &tried)
{
    // writeNow() may have moved the path while this result was queued; the newer place then
    // stands.
    if (w.result.ok() && w.path != tried && tried == m_recoveryPath) {
        m_recoveryPath = w.path;
        emit moved(w.path, w.firstError);
    }
    emit written(w.result.ok(), w.result.reason());
}

void RecoveryWriter::startWrite()
{
    auto state = std::make_shared<CalendarState>(m_snapshot());
    const QDateTime now = QDateTime::currentDateTime();
    const int generation = m_generation;
    const QStringList places = QStringList(m_recoveryPath) + m_alternatives;
    // The key as it is now: one set or dropped meanwhile is for the next write.
    m_pool.start([this, places, state, now, generation, key = m_key] {
        // discard() came after this write was queued. A write already past this line finishes, and
        // the removal queued behind it runs next.
        if (generation != m_generation)
            return;
        const Written w = write(places, now, *state, key.get());
        QMetaObject::invokeMethod(
            this, [this, w, tried = places.first()] { wrote(w, tried); }, Qt::QueuedConnection);
    });
}

platform::Outcome RecoveryWriter::writeNow()
{
    m_timer.stop();
    // An older snapshot finishing later would otherwise replace the newer one.
    m_pool.waitForDone();
    const Written w = write(QStringList(m_recoveryPath) + m_alternatives,
        QDateTime::currentDateTime(), m_snapshot(), m_key.get());
    if (w.result.ok() && w.path != m_recoveryPath) {
        m_recoveryPath = w.path;
        emit moved(w.path, w.firstError);
    }
    return w.result;
}

void RecoveryWriter::discard()
{
    m_timer.stop();
    ++m_generation;
    // Only a file the program wrote: a link or a folder planted at the name is left alone.
    m_pool.start([path = m_recoveryPath] {
        if (calendar::occupantOf(path) == calendar::Occupant::OwnFile)
            removeFile(path);
    });
}

void RecoveryWriter::waitForWrites()
{
    m_pool.waitForDone();
}

} // namespace recovery
