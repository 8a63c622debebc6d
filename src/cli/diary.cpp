// The diary through the file service.
#include "diary.h"

namespace cli {

platform::Outcome readDiary(const QString &dataFile, calendar::Calendar &into)
{
    calendar::CalendarFile file(dataFile, into);
    return file.load();
}

platform::Outcome changeDiary(const QString &dataFile,
    const std::function<void(calendar::Calendar &)> &change, QStringList &warnings)
{
    calendar::Calendar diary;
    calendar::CalendarFile file(dataFile, diary);
    // The recovery file at the usual name is that of the window, should it be open.
    file.useRecoveryFileOfThisProcess();
    if (const platform::Outcome loaded = file.load(); !loaded)
        return loaded;
    file.rememberAsRead();
    change(diary);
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
