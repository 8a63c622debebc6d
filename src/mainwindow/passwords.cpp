// The passphrase questions of an encrypted diary.
#include "passwords.h"

#include "platform/plaintextbox.h"
#include "recovery/backups.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace mainwindow {

namespace {

// Runs the dialogs that unlock, set, change and remove the passphrase of a diary, and hands the
// answers to the CalendarFile, which holds the key. A typed passphrase comes from ask(), the slow
// key work runs inside busy(), and the outcome is told in a message box. Set, change and remove
// are built from two steps: confirmCurrent() proves that the user knows the passphrase in use, and
// chooseNew() installs another. Whoever shows the state follows encryptionChanged, emitted after
// the file has taken or dropped its key.
QString programName()
{
    // The context is spelled out so that this free function shares the translation of the same
    // text in SafeKeeping.
    return QCoreApplication::translate("mainwindow::SafeKeeping", "Dendra Calendar");
}

// The scrypt work takes about a second; the window shows that it is busy meanwhile.
template<typename Work> auto busy(Work work)
{
    // Override cursors stack, so each one set needs its restore. The result waits in a local, so
    // the normal cursor is back before the caller shows a message.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto result = work();
    QApplication::restoreOverrideCursor();
    return result;
}

} // namespace

Passwords::Passwords(QWidget &window, calendar::CalendarFile &file, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_file(file)
{ }

std::optional<QByteArray> Passwords::ask(PassphraseDialog::Purpose purpose, const QString &prompt)
{
    PassphraseDialog dialog(purpose, prompt, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Never empty, since OK is disabled for an empty field; Cancel is told apart by the missing
    // value.
    return dialog.takePassphrase();
}

void Passwords::warn(const QString &text)
{
    platform::plainTextBox(QMessageBox::Warning, &m_window, programName(), text);
}

bool Passwords::openAtStartUp()
{
    const QString name = QFileInfo(m_file.dataFile()).fileName();
    // Only a wrong passphrase goes round again; success, Cancel and each outcome for a damaged
    // file return.
    for (;;) {
        const std::optional<QByteArray> passphrase
            = ask(PassphraseDialog::Purpose::Open, tr("Passphrase for %1").arg(name));
        if (!passphrase)
            return false;
        const crypto::Refusal refusal = busy([&] { return m_file.unlock(*passphrase); });
        if (refusal == crypto::Refusal::None) {
            emit encryptionChanged(true);
            return true;
        }
        if (refusal == crypto::Refusal::WrongPassphrase) {
            warn(tr("The passphrase for %1 is wrong. Try again.").arg(name));
            continue;
        }
        const QString damaged = tr("The data file \"%1\" is damaged: %2.\n\nIt is kept as it is, "
                                   "and saving will ask before it replaces it.")
                                    .arg(m_file.dataFile(), crypto::reasonFor(refusal));
        const QString backup = recovery::newestBackup(
            m_file.dataFile(), m_file.folders().backups, m_file.folders().defaultDataFile);
        // What is written for it from now on stays encrypted with the passphrase typed.
        const auto keepEncrypted = [&] {
            // When no key can be derived the start goes on all the same, without a key and without
            // the signal. The result is true either way, because false would end the program.
            if (const calendar::SessionKey key
                = busy([&] { return crypto::PassphraseKey::derive(*passphrase); })) {
                (void)m_file.setKey(key); // encrypting the backups is tried again at a change
                emit encryptionChanged(true);
            }
            return true;
        };
        if (backup.isEmpty()) {
            warn(damaged);
            return keepEncrypted();
        }
        const auto answer = platform::plainTextBox(QMessageBox::Warning, &m_window, programName(),
            damaged + u' '
                + tr("Open its newest backup, \"%1\"?").arg(QDir::toNativeSeparators(backup)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // Declining the backup is not Cancel: the program still starts, with the passphrase typed
        // kept as the key.
        if (answer != QMessageBox::Yes)
            return keepEncrypted();
        // The backup is tried once, with the passphrase already typed; a refusal is told with its
        // reason and not asked about again.
        if (const crypto::Refusal opened
            = busy([&] { return m_file.openBackup(backup, *passphrase); });
            opened != crypto::Refusal::None) {
            warn(tr("The backup \"%1\" could not be opened either: %2.")
                     .arg(QDir::toNativeSeparators(backup), crypto::reasonFor(opened)));
            return keepEncrypted();
        }
        emit encryptionChanged(true);
        return true;
    }
}

// Also returns false when the copy turns out to be damaged, after telling so, since typing another
// passphrase would not help there.
bool Passwords::askForOtherCopy()
{
    const QString name = QFileInfo(m_file.dataFile()).fileName();
    for (;;) {
        const std::optional<QByteArray> passphrase = ask(PassphraseDialog::Purpose::Open,
            tr("%1 was changed elsewhere and encrypted with another passphrase. Passphrase for "
               "%1 as it is now:")
                .arg(name));
        if (!passphrase)
            return false;
        const crypto::Refusal refusal = busy([&] { return m_file.unlockOtherCopy(*passphrase); });
        if (refusal == crypto::Refusal::None)
            return true;
        warn(refusal == crypto::Refusal::WrongPassphrase
                ? tr("The passphrase for %1 is wrong. Try again.").arg(name)
                : tr("The data file \"%1\" is damaged: %2.")
                      .arg(m_file.dataFile(), crypto::reasonFor(refusal)));
        if (refusal != crypto::Refusal::WrongPassphrase)
            return false;
    }
}

void Passwords::tellResultNotEncrypted()
{
    // A call while the diary is plain leaves the flag alone, so the notice is still given once the
    // diary is encrypted.
    if (!m_file.isEncrypted() || m_notEncryptedTold)
        return;
    m_notEncryptedTold = true;
    platform::plainTextBox(QMessageBox::Information, &m_window, programName(),
        tr("The diary is encrypted, but what is exported or printed is not: the file made "
           "holds the notes in plain text."));
}

QString Passwords::titleSign() const
{
    // The leading space is part of the sign, so the result can be appended to a title in either
    // state.
    return m_file.isEncrypted() ? QStringLiteral(" \U0001F512") : QString();
}

bool Passwords::chooseNew()
{
    const std::optional<QByteArray> passphrase = ask(PassphraseDialog::Purpose::Choose,
        tr("A passphrase for %1:").arg(QFileInfo(m_file.dataFile()).fileName()));
    if (!passphrase)
        return false;
    // Filled in by derive() to explain a failure; the null key is what shows that there was one.
    crypto::Refusal refusal = crypto::Refusal::None;
    const calendar::SessionKey key = busy(
        [&] { return crypto::PassphraseKey::derive(*passphrase, crypto::kWorkFactor, &refusal); });
    if (!key) {
        warn(tr("The passphrase could not be set: %1.").arg(crypto::reasonFor(refusal)));
        return false;
    }
    // A failure here concerns the older backup and recovery files: the user is warned, and the
    // method carries on as after a success.
    if (const platform::Outcome sealed = m_file.setKey(key); !sealed)
        warn(tr("Not every backup or recovery file of the diary could be encrypted: %1.")
                 .arg(sealed.reason()));
    // A new key changes no note, so the calendar is marked by hand as having something to save;
    // the data file is encrypted with the key at the next Save.
    m_file.calendar().markEdited();
    emit encryptionChanged(true);
    return true;
}

// Call it only while the diary has a key: without one each answer counts as wrong, and only Cancel
// leaves the loop. The check is made against the key in memory, not by reading the data file.
bool Passwords::confirmCurrent()
{
    const QString name = QFileInfo(m_file.dataFile()).fileName();
    for (;;) {
        const std::optional<QByteArray> passphrase
            = ask(PassphraseDialog::Purpose::Open, tr("Passphrase for %1").arg(name));
        if (!passphrase)
            return false;
        if (m_file.key() && m_file.key()->isPassphrase(*passphrase))
            return true;
        warn(tr("The passphrase for %1 is wrong. Try again.").arg(name));
    }
}

void Passwords::setPassword()
{
    if (m_file.isEncrypted())
        changePassword();
    else
        chooseNew();
}

// Works in either state: a plain diary has nothing to confirm and goes straight to the choice.
// Cancel in either dialog leaves the present key in place.
void Passwords::changePassword()
{
    if (!m_file.isEncrypted()) {
        chooseNew();
        return;
    }
    if (confirmCurrent())
        chooseNew();
}

void Passwords::removePassword()
{
    // The passphrase is confirmed before the question, whose default is No, so an unattended
    // window or a stray Enter does not remove it.
    if (!m_file.isEncrypted() || !confirmCurrent())
        return;
    const auto answer = platform::plainTextBox(QMessageBox::Question, &m_window, programName(),
        tr("Remove the passphrase? From the next Save on, the diary is written in plain text. "
           "Its backups and recovery files that are encrypted stay so."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    (void)m_file.setKey(nullptr); // dropping a key cannot fail
    // As in chooseNew(), the data file changes only at the next Save, which this mark calls for.
    m_file.calendar().markEdited();
    emit encryptionChanged(false);
}

} // namespace mainwindow
