// The diary through the file service.
#include "diary.h"

namespace cli {

namespace {

platform::Outcome load(calendar::CalendarFile &file, PassphraseSource *passphrases)
{
    platform::Outcome loaded = file.load();
    if (!loaded && file.needsPassphrase() && passphrases)
        return unlockDiary(file, *passphrases);
    return loaded;
}

} // namespace

platform::Outcome readDiary(
    const QString &dataFile, calendar::Calendar &into, PassphraseSource *passphrases)
{
    calendar::CalendarFile file(dataFile, into);
    return load(file, passphrases);
}

platform::Outcome changeDiary(const QString &dataFile,
    const std::function<void(calendar::Calendar &)> &change, QStringList &warnings,
    PassphraseSource *passphrases)
{
    return changeDiaryFile(
        dataFile,
        [&change](calendar::CalendarFile &file) {
            change(file.calendar());
            return platform::Outcome::done();
        },
        warnings, passphrases);
}

platform::Outcome changeDiaryFile(const QString &dataFile,
    const std::function<platform::Outcome(calendar::CalendarFile &)> &change, QStringList &warnings,
    PassphraseSource *passphrases)
{
    calendar::Calendar diary;
    calendar::CalendarFile file(dataFile, diary);
    // The recovery file at the usual name is that of the window, should it be open.
    file.useRecoveryFileOfThisProcess();
    if (const platform::Outcome loaded = load(file, passphrases); !loaded)
        return loaded;
    file.rememberAsRead();
    if (const platform::Outcome changed = change(file); !changed) {
        file.waitForWrites();
        return changed;
    }
    if (!diary.isModified()) {
        file.waitForWrites();
        return platform::Outcome::done();
    }
    const calendar::SaveOutcome saved = file.save();
    file.waitForWrites();
    if (!saved.notice.isEmpty())
        warnings << saved.notice;
    if (!saved.backupError.isEmpty())
        warnings << saved.backupError;
    return saved.outcome;
}

} // namespace cli
