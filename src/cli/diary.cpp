// The diary through the file service.
#include "diary.h"

#include "console.h"
#include "crypto/ageformat.h"
#include "notes/datafileyears.h"

#include <QFile>

namespace cli {

namespace {

platform::Outcome load(calendar::CalendarFile &file, PassphraseSource *passphrases)
{
    platform::Outcome loaded = file.load();
    if (!loaded && file.needsPassphrase() && passphrases)
        return unlockDiary(file, *passphrases);
    return loaded;
}

bool startsEncrypted(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && crypto::looksEncrypted(file.read(32));
}

} // namespace

platform::Outcome readDiary(
    const QString &dataFile, calendar::Calendar &into, PassphraseSource *passphrases)
{
    calendar::CalendarFile file(dataFile, into);
    return load(file, passphrases);
}

platform::Outcome readDiaryYears(const QString &dataFile, const QList<int> &years,
    calendar::Calendar &into, PassphraseSource *passphrases)
{
    // Its years are not to be found before all of it is authenticated.
    if (startsEncrypted(dataFile))
        return readDiary(dataFile, into, passphrases);
    const notes::LoadResult file = notes::loadDataFileForYears(dataFile, years);
    if (file.status == notes::LoadStatus::Unreadable)
        return platform::Outcome::failed(file.error);
    notes::NoteTable read;
    const notes::DataFileHeader header = notes::readDataFile(file.bytes, read);
    into.reload(std::move(read), header.toDo.value_or(QString()), false);
    return platform::Outcome::done();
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
    // Another writer's change between this read and the save would be merged; held from here,
    // there is none.
    if (const platform::Outcome locked = file.lockWritersUntilSaved(); !locked)
        return locked;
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

QStringList paragraphsToAdd(const QStringList &words, Console &console)
{
    if (!words.isEmpty())
        return {words.join(u' ')};
    if (console.inputIsTerminal())
        return {};
    QString text = QString::fromUtf8(console.readAllInput());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QString withParagraphs(QString text, const QStringList &paragraphs)
{
    if (!text.isEmpty() && !text.endsWith(QStringLiteral("\r\n")))
        text += QStringLiteral("\r\n");
    return text + paragraphs.join(QStringLiteral("\r\n"));
}

QString asLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + u'\n';
}

} // namespace cli
