// The diary through the file service.
#include "diary.h"

#include "calendar/datafilesave.h"
#include "console.h"
#include "crypto/ageformat.h"
#include "notes/datafilesystem.h"
#include "notes/datafileyears.h"
#include "platform/clock.h"
#include "recovery/backups.h"
#include "recovery/changecheck.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

// Without a window, the geometry written is the file's own, not none: a line unset or 0 in the
// file reads as 0 again.
void keepFileGeometry(calendar::Calendar &diary)
{
    const std::array<std::optional<double>, 4> &lines = diary.restoredGeometry();
    if (diary.geometry()
        || std::none_of(lines.begin(), lines.end(), [](const auto &v) { return v.has_value(); }))
        return;
    diary.setGeometry(notes::WindowGeometry{float(lines[0].value_or(0)),
        float(lines[1].value_or(0)), float(lines[2].value_or(0)), float(lines[3].value_or(0))});
}

platform::Outcome load(calendar::CalendarFile &file, PassphraseSource *passphrases)
{
    platform::Outcome loaded = file.load();
    if (!loaded && file.needsPassphrase() && passphrases)
        loaded = unlockDiary(file, *passphrases);
    if (loaded)
        keepFileGeometry(file.calendar());
    return loaded;
}

bool startsEncrypted(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && crypto::looksEncrypted(file.read(32));
}

bool endsWithLineEnd(int fd, qint64 size)
{
    char last = 0;
    return size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last == '\n';
}

// The file's bytes from `from` to `to`, handed to the sink piece by piece; false when they could
// not all be read or the sink stopped.
bool copyFileRange(int fd, qint64 from, qint64 to, const calendar::FileSink &sink)
{
    // Pieces that stay in the processor's cache between the read and the write.
    constexpr qsizetype kPiece = 128 * 1024;
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (qint64 at = from; at < to;) {
        const ssize_t got
            = ::pread(fd, piece.data(), size_t(std::min<qint64>(kPiece, to - at)), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || !sink(QByteArrayView(piece.constData(), got)))
            return false;
        at += got;
    }
    return true;
}

} // namespace

std::optional<platform::Outcome> changeDayInPlace(const QString &dataFile, QDate day,
    const std::function<QString(const QString &)> &newNote, QStringList &warnings)
{
    const calendar::WriterLock writers(dataFile);
    if (!writers.outcome())
        return writers.outcome();
    const recovery::FileStamp read = recovery::stampOf(dataFile);
    const notes::FileDescriptor fd(::open(
        notes::nativePath(dataFile).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st = {};
    // The start read from the file opened here, not from whatever has the name by now.
    char start[32];
    const ssize_t started = fd.get() < 0 ? -1 : ::pread(fd.get(), start, sizeof start, 0);
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0
        || started < 0 || crypto::looksEncrypted(QByteArrayView(start, started)))
        return std::nullopt;
    // The head and the day's year, which must be the writer's own bytes of what they hold: then
    // the day has its record at most once, and that in the writer's bytes. The rest of the file
    // is not held in memory: it goes from the old file to the new one piece by piece.
    notes::RecordCut cutter = notes::RecordCut::ofYears({day.year()});
    cutter.placeFor(day);
    const std::optional<notes::FileCut> cut = notes::cutOpenFile(fd.get(), st.st_size, cutter);
    // The records in the writer's order, too, as the whole way would write them.
    if (!cut || !cut->order.inOrder)
        return std::nullopt;
    notes::NoteTable notes;
    const notes::DataFileHeader header = notes::readDataFile(cut->bytes, notes);
    if (!notes.keptRecords().isEmpty())
        return std::nullopt;
    calendar::Calendar diary;
    diary.reload(std::move(notes), header.toDo.value_or(QString()), false);
    diary.restoreGeometry(header.geometry);
    keepFileGeometry(diary);
    // The head (geometry and To Do lines) and the year's records, as the writer writes them.
    const QByteArray head = notes::writeDataFile({}, diary.toDo(), diary.geometry());
    if (QByteArrayView(cut->bytes)
        != QByteArrayView(notes::writeDataFile(diary.notes(), diary.toDo(), diary.geometry())))
        return std::nullopt;
    const QString toDo = diary.toDo();
    const QString note = newNote(diary.note(day));
    if (note == diary.note(day))
        return platform::Outcome::done();
    // The day's record, found among the year's as the writer writes it, replaced by the
    // writer's bytes of the new note; a new record goes where the writer's order puts it.
    const auto recordOf = [&](const QString &text) {
        notes::NoteTable one;
        one.setNote(day, text);
        return notes::writeDataFile(one, toDo, diary.geometry()).sliced(head.size());
    };
    const QByteArray old = recordOf(diary.note(day));
    qint64 at = cut->order.placeAt < 0 ? cut->size : cut->order.placeAt;
    qint64 after = at;
    if (!old.isEmpty()) {
        qsizetype inCut = head.size();
        const notes::CutUnit *found = nullptr;
        for (const notes::CutUnit &unit : cut->units) {
            if (QByteArrayView(cut->bytes).sliced(inCut, unit.size) == QByteArrayView(old))
                found = &unit;
            inCut += unit.size;
        }
        if (!found)
            return std::nullopt;
        at = found->at;
        after = at + found->size;
    } else if (at == cut->size && !endsWithLineEnd(fd.get(), cut->size)) {
        return std::nullopt; // a last line without its line end, which a new record would join
    }
    const QByteArray record = recordOf(note);
    // The old file up to the day's record, the new record, the old file after it. A file that
    // cannot be read to its end is not complete: it must not replace the old one.
    bool copied = false;
    const auto produce = [&](const calendar::FileSink &sink) {
        copied = copyFileRange(fd.get(), 0, at, sink) && sink(record)
            && copyFileRange(fd.get(), after, cut->size, sink);
    };

    // The Save's backup and atomic writing.
    const calendar::FileFolders folders = calendar::FileFolders::standard();
    recovery::SaveBackup backup(
        dataFile, folders.backups, platform::today(), folders.defaultDataFile);
    bool backupTold = false;
    const auto backupDone = [&](const platform::Outcome &backedUp) {
        if (!backedUp && !std::exchange(backupTold, true))
            warnings << backedUp.reason();
    };
    backupDone(backup.beforeWriting());
    QString notice;
    bool replacedMeanwhile = false;
    const platform::Outcome saved = calendar::saveDataFile(
        dataFile, produce,
        [&] {
            if (!copied || !recovery::stampOf(dataFile).sameAs(read))
                return false;
            backupDone(backup.beforeReplace());
            return true;
        },
        &notice, &replacedMeanwhile);
    backupDone(backup.afterReplace(saved.ok()));
    if (replacedMeanwhile)
        return std::nullopt;
    if (backup.copyPending())
        backupDone(backup.copyReplaced());
    if (!notice.isEmpty())
        warnings.prepend(notice);
    return saved;
}

platform::Outcome readDiary(
    const QString &dataFile, calendar::Calendar &into, PassphraseSource *passphrases)
{
    calendar::CalendarFile file(dataFile, into);
    return load(file, passphrases);
}

platform::Outcome readDiaryDays(const QString &dataFile, const QList<QDate> &days,
    calendar::Calendar &into, PassphraseSource *passphrases)
{
    // Its days are not to be found before all of it is authenticated.
    if (startsEncrypted(dataFile))
        return readDiary(dataFile, into, passphrases);
    const notes::LoadResult file = notes::loadDataFileCut(dataFile, notes::RecordCut::ofDays(days));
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

platform::Outcome changeDiaryDay(const QString &dataFile, QDate day,
    const std::function<QString(const QString &)> &newNote, QStringList &warnings,
    PassphraseSource *passphrases)
{
    if (std::optional<platform::Outcome> changed
        = changeDayInPlace(dataFile, day, newNote, warnings))
        return *changed;
    return changeDiary(
        dataFile, [&](calendar::Calendar &diary) { diary.setNote(day, newNote(diary.note(day))); },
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
