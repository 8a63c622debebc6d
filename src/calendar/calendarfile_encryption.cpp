// CalendarFile: the diary's encryption: the data file opened with its passphrase, the key
// set or dropped, and the copies on disk opened with the session's key or another copy's.
#include "calendarfile.h"
#include "recovery/backups.h"
#include "recovery/folders.h"
#include "recovery/recoveryfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace calendar {

std::optional<platform::Outcome> CalendarFile::loadIfEncrypted()
{
    // A look at its first bytes: a plain file is read piece by piece by load().
    if (!QFileInfo(m_dataFile).isFile())
        return std::nullopt;
    {
        QFile file(m_dataFile);
        if (!file.open(QIODevice::ReadOnly) || !crypto::looksEncrypted(file.read(32)))
            return std::nullopt;
    }
    QByteArray bytes;
    const QString error = recovery::readFileBytes(m_dataFile, bytes);
    m_loadedStamp = recovery::stampOf(m_dataFile);
    // Not one note of it is known until its passphrase opens it: nothing replaces it.
    m_askBeforeReplacing = true;
    if (!error.isEmpty()) {
        m_unreadableReason = error;
        return platform::Outcome::failed(error);
    }
    m_loadedHash = LoadedHash{bytes.size(), recovery::contentHash(bytes)};
    m_sealedBytes = std::move(bytes);
    m_unreadableReason
        = QCoreApplication::translate("calendar", "the file is encrypted with a passphrase");
    return platform::Outcome::failed(m_unreadableReason);
}

crypto::Refusal CalendarFile::unlock(QByteArrayView passphrase)
{
    crypto::PassphraseKey::Opened opened = crypto::PassphraseKey::open(m_sealedBytes, passphrase);
    if (opened.refusal != crypto::Refusal::None) {
        if (opened.refusal != crypto::Refusal::WrongPassphrase)
            m_unreadableReason = crypto::reasonFor(opened.refusal);
        return opened.refusal;
    }
    m_sealedBytes.clear();
    m_askBeforeReplacing = false;
    m_unreadableReason.clear();
    m_key = std::move(opened.key);
    m_writer.setKey(m_key);
    takeIn(opened.plain);
    return crypto::Refusal::None;
}

crypto::Refusal CalendarFile::openBackup(const QString &path, QByteArrayView passphrase)
{
    QByteArray bytes;
    if (!recovery::readFileBytes(path, bytes).isEmpty())
        return crypto::Refusal::Truncated;
    SessionKey key;
    if (crypto::looksEncrypted(bytes)) {
        crypto::PassphraseKey::Opened opened = crypto::PassphraseKey::open(bytes, passphrase);
        if (opened.refusal != crypto::Refusal::None)
            return opened.refusal;
        bytes = std::move(opened.plain);
        key = std::move(opened.key);
    } else {
        // A backup from before the passphrase: the diary goes on encrypted all the same.
        crypto::Refusal refusal = crypto::Refusal::None;
        if (!(key = crypto::PassphraseKey::derive(passphrase, crypto::kWorkFactor, &refusal)))
            return refusal;
    }
    m_sealedBytes.clear();
    m_key = std::move(key);
    m_writer.setKey(m_key);
    takeIn(bytes);
    m_calendar.markEdited();
    return crypto::Refusal::None;
}

platform::Outcome CalendarFile::setKey(SessionKey key)
{
    m_key = std::move(key);
    m_writer.setKey(m_key);
    if (!m_key)
        return platform::Outcome::done(); // what is encrypted stays so
    // They hold the same notes in plain text.
    platform::Outcome backups
        = recovery::sealBackups(m_dataFile, m_folders.backups, m_folders.defaultDataFile, *m_key);
    platform::Outcome recoveries = recovery::sealRecoveryFiles(m_dataFile, m_folders.state, *m_key);
    return !backups ? backups : recoveries;
}

crypto::Refusal CalendarFile::unlockOtherCopy(QByteArrayView passphrase)
{
    QByteArray bytes;
    if (!recovery::readFileBytes(m_dataFile, bytes).isEmpty())
        return crypto::Refusal::Truncated;
    crypto::PassphraseKey::Opened opened = crypto::PassphraseKey::open(bytes, passphrase);
    if (opened.key)
        m_otherCopyKey = std::move(opened.key);
    return opened.refusal;
}

} // namespace calendar
