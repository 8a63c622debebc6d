// The data file's lock.
#include "datafilelock.h"

#include <QCoreApplication>

namespace recovery {

DataFileLock::DataFileLock(const QString &dataFile)
    : m_lock(lockPath(dataFile))
{
    // A program keeps its file open for hours: a lock is stale only when its process is gone,
    // never because of its age.
    m_lock.setStaleLockTime(0);
}

QString DataFileLock::lockPath(const QString &dataFile)
{
    return dataFile + QStringLiteral(".lock");
}

LockStatus DataFileLock::tryLock()
{
    m_error.clear();
    if (m_lock.tryLock(0))
        return LockStatus::Locked;
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        return LockStatus::HeldElsewhere;
    case QLockFile::PermissionError:
        m_error = QCoreApplication::translate(
            "recovery", "No lock file can be made in the data file's folder.");
        break;
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        m_error = QCoreApplication::translate("recovery", "The lock file cannot be made.");
        break;
    }
    return LockStatus::Unavailable;
}

LockHolder DataFileLock::holder() const
{
    LockHolder h;
    m_lock.getLockInfo(&h.pid, &h.host, &h.application);
    return h;
}

QString DataFileLock::error() const
{
    return m_error;
}

} // namespace recovery
