// dendra encrypt, dendra decrypt: the diary's encryption from a terminal.
#include "calendar/atomicfile.h"
#include "commands.h"
#include "console.h"
#include "diary.h"
#include "recovery/folders.h"

#include <QCoreApplication>
#include <cstdio>

namespace cli {

namespace {

// Encrypts or decrypts the diary on request. Encrypting and decrypting in place both run as a
// callback of changeDiaryFile(), which sets or drops the file's key and marks the calendar edited,
// and both end in report(). Decrypting otherwise leaves the diary file alone: its raw bytes are
// opened with the passphrase and go to the file given with -o or to standard output. Arguments are
// checked before any passphrase is asked for.
const QCommandLineOption &outputOption()
{
    static const QCommandLineOption output({QStringLiteral("output"), QStringLiteral("o")},
        QCoreApplication::translate("cli", "write into OUT"), QStringLiteral("OUT"));
    return output;
}

const QCommandLineOption &inPlaceOption()
{
    static const QCommandLineOption inPlace(QStringLiteral("in-place"),
        QCoreApplication::translate("cli", "save the diary in plain text again"));
    return inPlace;
}

// Warnings are told whether or not the save worked, but they leave the exit status alone: a save
// that went through with two warnings still returns kSuccess.
int report(const Invocation &call, const platform::Outcome &saved, const QStringList &warnings)
{
    for (const QString &warning : warnings)
        call.console.error(warning);
    return saved ? kSuccess : call.fail(saved.reason());
}

} // namespace

QList<QCommandLineOption> decryptOptions()
{
    return {outputOption(), inPlaceOption()};
}

int runEncrypt(const Invocation &call)
{
    if (!call.words().isEmpty())
        return call.usageError(QCoreApplication::translate("cli", "encrypt takes no arguments"));
    QStringList warnings;
    const platform::Outcome saved = changeDiaryFile(
        call.dataFile,
        [&](calendar::CalendarFile &file) {
            // Checked before the new passphrase is asked for, so that nobody chooses one for a
            // diary that already has a key.
            if (file.isEncrypted())
                return platform::Outcome::failed(
                    QCoreApplication::translate("cli", "the diary is encrypted already"));
            QString error;
            const std::optional<QByteArray> passphrase
                = newPassphrase(call.dataFile, call.passphrases, error);
            if (!passphrase)
                return platform::Outcome::failed(error);
            crypto::Refusal refusal = crypto::Refusal::None;
            const calendar::SessionKey key
                = crypto::PassphraseKey::derive(*passphrase, crypto::kWorkFactor, &refusal);
            // A null key means the derivation was refused, with `refusal` holding the reason.
            if (!key)
                return platform::Outcome::failed(crypto::reasonFor(refusal));
            // A failure here concerns the backups and recovery files, so it becomes a warning and
            // the change goes on; returning it as the outcome would give up encrypting the diary
            // itself.
            if (const platform::Outcome sealed = file.setKey(key); !sealed)
                warnings << QCoreApplication::translate(
                    "cli", "not every backup or recovery file could be encrypted: %1")
                                .arg(sealed.reason());
            // Setting the key alters no note, so the calendar is marked edited explicitly to have
            // the diary written again under the new key.
            file.calendar().markEdited();
            return platform::Outcome::done();
        },
        warnings, &call.passphrases);
    return report(call, saved, warnings);
}

int runDecrypt(const Invocation &call)
{
    if (!call.words().isEmpty())
        return call.usageError(QCoreApplication::translate("cli", "decrypt takes no arguments"));
    const bool toFile = call.parser.isSet(outputOption());
    // Handled before the check for an empty -o value, so -o together with --in-place is reported
    // as a conflict whatever its value.
    if (call.parser.isSet(inPlaceOption())) {
        if (toFile)
            return call.usageError(
                QCoreApplication::translate("cli", "-o and --in-place exclude each other"));
        QStringList warnings;
        const platform::Outcome saved = changeDiaryFile(
            call.dataFile,
            [](calendar::CalendarFile &file) {
                if (!file.isEncrypted())
                    return platform::Outcome::failed(
                        QCoreApplication::translate("cli", "the diary is not encrypted"));
                (void)file.setKey(nullptr); // dropping a key cannot fail
                // As when encrypting, the notes are unchanged and the mark stands for the change
                // of form.
                file.calendar().markEdited();
                return platform::Outcome::done();
            },
            warnings, &call.passphrases);
        return report(call, saved, warnings);
    }
    // An option given as `-o ""` counts as set but names no file; it is refused here, before the
    // diary is read.
    if (toFile && call.parser.value(outputOption()).isEmpty())
        return call.usageError(QCoreApplication::translate("cli", "-o needs the file to write"));

    // The bytes as they are, not the diary as the program reads it: `age -d` would give them.
    QByteArray bytes;
    if (const QString error = recovery::readFileBytes(call.dataFile, bytes); !error.isEmpty())
        return call.fail(QStringLiteral("%1: %2").arg(call.dataFile, error));
    // Plain text is turned away before the passphrase prompt, as there is nothing to open.
    if (!crypto::looksEncrypted(bytes))
        return call.fail(QCoreApplication::translate("cli", "%1: the diary is not encrypted")
                             .arg(call.dataFile));
    QString error;
    const std::optional<QByteArray> passphrase = call.passphrases.ask(
        QCoreApplication::translate("cli", "Passphrase for %1: ").arg(call.dataFile), error);
    if (!passphrase)
        return call.fail(error);
    const crypto::PassphraseKey::Opened opened = crypto::PassphraseKey::open(bytes, *passphrase);
    // The plain bytes are used only once the refusal is known to be None, so a failed opening
    // writes no output at all.
    if (opened.refusal != crypto::Refusal::None)
        return call.fail(
            QStringLiteral("%1: %2").arg(call.dataFile, crypto::reasonFor(opened.refusal)));
    if (toFile) {
        const QString out = call.parser.value(outputOption());
        // The output holds the diary in plain text, hence access for the owner only.
        const platform::Outcome written = calendar::writeFileAtomically(
            out, opened.plain, {calendar::FileAccess::OwnerOnly, {}});
        return written ? kSuccess : call.fail(QStringLiteral("%1: %2").arg(out, written.reason()));
    }
    // What the console's stream still buffers must go out before the raw bytes, which bypass it
    // through stdio; otherwise the two could appear out of order.
    call.console.out().flush();
    // Both calls are needed: fwrite() may only fill stdio's buffer, so a full disk can show first
    // in fflush(). A short count fails too, such as 4096 written of 5000 bytes.
    if (std::fwrite(opened.plain.constData(), 1, size_t(opened.plain.size()), stdout)
            != size_t(opened.plain.size())
        || std::fflush(stdout) != 0)
        return call.fail(
            QCoreApplication::translate("cli", "the standard output could not be written"));
    return kSuccess;
}

} // namespace cli
