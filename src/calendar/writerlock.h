// The writers' lock of a data file: every writer (the window's Save, a command of dendra)
// holds it for the moment of its read, change and write, so that two writers at once never
// write over each other's change. It is a second file beside the data file's lock, locked with
// flock(), held only for that moment, not while the file is open, and removed as it is let go.
#pragma once

#include "platform/outcome.h"

#include <QByteArray>
#include <QString>
#include <chrono>

namespace calendar {

// How long a writer waits for another one before its write fails.
inline constexpr std::chrono::milliseconds kWriterLockWait{10000};

// Taken on construction, waiting for the writer that holds it; released when it goes. It may be
// taken on one thread and released on another. A folder where no lock file can be made holds
// no file to write either: the lock is then not held, and the write says why it fails.
class WriterLock
{
public:
    WriterLock() = default;
    explicit WriterLock(const QString &dataFile, std::chrono::milliseconds wait = kWriterLockWait);
    ~WriterLock() { release(); }
    WriterLock(WriterLock &&other) noexcept;
    WriterLock &operator=(WriterLock &&other) noexcept;
    WriterLock(const WriterLock &) = delete;
    WriterLock &operator=(const WriterLock &) = delete;

    static QString lockPath(const QString &dataFile);

    bool isHeld() const { return m_fd >= 0; }
    // Failed only when another writer held the lock for all of the wait.
    const platform::Outcome &outcome() const { return m_outcome; }
    void release();

private:
    QByteArray m_path;
    int m_fd = -1;
    platform::Outcome m_outcome = platform::Outcome::done();
};

} // namespace calendar
