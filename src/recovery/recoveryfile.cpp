// Writing, reading, setting aside and expiring recovery files.
#include "recoveryfile.h"

#include "calendar/atomicfile.h"
#include "datafilelock.h"
#include "folders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace recovery {

namespace {

// Writes unsaved notes to a file that can prove itself whole, and brings them back. The path
// functions build names on one stem, by which recoveryFilesOf() and sealRecoveryFiles() later find
// the files in the recovery folder and beside the data file. readRecoveryFile() undoes
// writeRecoveryFile(): it unseals, matches the first line, then checks the end line, and falls
// back to readCut() when that check fails. takeInRecovered() merges the result into the notes
// shown. setAside() and expireSetAside() share the stamp in the file name, so a change to these
// constants must suit both the writing and the reading side.
const QString kHeaderStart = QStringLiteral("Dendra Calendar recovery file, written ");
const QString kHeaderOf = QStringLiteral(", of ");
const QByteArray kEndStart = "End of the recovery file: ";
const QByteArray kEndDays = " days, SHA-1 ";
const QString kSuffix = QStringLiteral(".recovery");
const QString kPidPart = QStringLiteral("-pid");
const QString kSetAsideSuffix = QStringLiteral(".set-aside");
// The pattern is as long as the text it gives, 15 characters; expireSetAside() relies on that to
// cut the stamp from a name.
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss");

QString withoutCal(const QString &fileName)
{
    return fileName.endsWith(QLatin1StringView(".cal"), Qt::CaseInsensitive) ? fileName.chopped(4)
                                                                             : fileName;
}

// Counts day slots, those a month lacks included. Writer and reader must count alike, since the
// reader compares its count with the one in the end line.
int daysWithNotes(const notes::NoteTable &notes)
{
    int days = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= notes::kDaySlots; ++d)
            for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
                days += notes.cell(m, d, y)->isEmpty() ? 0 : 1;
    return days;
}

// The last line: the days written and the checksum of every byte before the line.
QByteArray endLine(int days, const QByteArray &checksum)
{
    return kEndStart + QByteArray::number(days) + kEndDays + checksum.toHex() + "\r\n";
}

// Reads the data file text of a recovery file cut short: the records before the last one,
// which may be cut, and the To Do text when a record follows it (so that it is whole).
void readCut(QByteArrayView text, RecoveredFile &result)
{
    // The line feed in front makes the marker match at the start of a line only, not inside a
    // note's line.
    static const QByteArray kMarkerLine = QByteArray("\n") + notes::kRecordMarker + "\r\n";
    const qsizetype last = text.toByteArray().lastIndexOf(kMarkerLine);
    if (last < 0)
        return; // not one record whole
    // Keeping one byte past the match leaves the line feed that ends the line before and drops the
    // last marker with all that follows it, a damaged end line included.
    result.header = notes::readDataFile(text.first(last + 1).toByteArray(), result.notes);
    result.header.geometry = {};
}

} // namespace

QString recoveryFilePath(const QString &dataFile, const QString &folder)
{
    // With the data file "plan.cal" this gives "plan-", 16 hexadecimal digits and ".recovery".
    return QDir(folder).filePath(
        withoutCal(QFileInfo(dataFile).fileName()) + u'-' + pathHash(dataFile, 16) + kSuffix);
}

QString recoveryFilePathOfThisProcess(const QString &dataFile, const QString &folder)
{
    // The process part goes between stem and suffix, so that a search by stem and suffix finds
    // this name too.
    return recoveryFilePath(dataFile, folder).chopped(kSuffix.size()) + kPidPart
        + QString::number(QCoreApplication::applicationPid()) + kSuffix;
}

QString recoveryFileBeside(const QString &dataFile)
{
    const QFileInfo info(dataFile);
    // The hash depends on the data file alone, so the name here is the one used in the recovery
    // folder with a dot in front.
    return QDir(info.absolutePath())
        .filePath(u'.' + QFileInfo(recoveryFilePath(dataFile, info.absolutePath())).fileName());
}

QByteArray recoveryHeaderLine(const QString &dataFile, const QDateTime &written)
{
    // A local time is printed without its offset and would be read as another moment after a
    // change of time zone.
    const QDateTime withOffset = written.toOffsetFromUtc(written.offsetFromUtc());
    // The path in the bytes the system has, so that a name that is not UTF-8 is named again.
    return (kHeaderStart + withOffset.toString(Qt::ISODateWithMs) + kHeaderOf).toUtf8()
        + notes::encodeFileName(fullPath(dataFile)) + "\r\n";
}

platform::Outcome writeRecoveryFile(const QString &recoveryPath, const QString &dataFile,
    const QDateTime &written, const notes::NoteTable &notes, const QString &toDo,
    const std::optional<notes::WindowGeometry> &geometry, const crypto::PassphraseKey *key)
{
    return calendar::writeFileAtomically(recoveryPath,
        calendar::sealedWith(key,
            [&](const calendar::FileSink &sink) {
                QCryptographicHash sha1(QCryptographicHash::Sha1);
                // Passes each piece on and adds it to the checksum on the way. The end line goes
                // straight to the sink, as it cannot be part of the sum it holds.
                const auto hashed = [&](QByteArrayView piece) {
                    sha1.addData(piece);
                    return sink(piece);
                };
                hashed(recoveryHeaderLine(dataFile, written));
                notes::writeDataFile(notes, toDo, geometry, hashed);
                sink(endLine(daysWithNotes(notes), sha1.result()));
            }),
        {calendar::FileAccess::OwnerOnly, {}});
}

RecoveredFile readRecoveryFile(
    const QString &recoveryPath, const QString &dataFile, const crypto::PassphraseKey *key)
{
    RecoveredFile result;
    result.path = recoveryPath;
    QString what;
    // What stands at the name is checked before anything is opened, so a foreign occupant is
    // reported and not read.
    if (calendar::occupantOf(recoveryPath, &what) == calendar::Occupant::Other) {
        result.status = RecoveryStatus::Unreadable;
        result.error = what;
        return result;
    }
    notes::LoadResult file = notes::loadDataFile(recoveryPath);
    if (file.status == notes::LoadStatus::Missing)
        return result;
    // From here each early return means a file that exists but cannot be used; the status turns to
    // Read once the first line has matched.
    result.status = RecoveryStatus::Unreadable;
    if (file.status == notes::LoadStatus::Unreadable) {
        result.error = file.error;
        return result;
    }
    // Unsealing works on file.bytes itself, so it has to come before the first line is looked for.
    if (const platform::Outcome opened = calendar::unseal(key, file.bytes); !opened) {
        result.error
            = QCoreApplication::translate("recovery", "The recovery file is encrypted: %1.")
                  .arg(opened.reason());
        return result;
    }
    const QByteArray &bytes = file.bytes;
    const qsizetype lf = bytes.indexOf('\n');
    QByteArray first = bytes.left(lf < 0 ? bytes.size() : lf);
    if (first.endsWith('\r'))
        first.chop(1);
    const QByteArray start = kHeaderStart.toUtf8();
    // The first ", of " after the fixed start ends the time, so a path that contains ", of "
    // itself stays whole.
    const qsizetype of = first.indexOf(kHeaderOf.toUtf8(), start.size());
    if (!first.startsWith(start) || of < 0) {
        result.error = QCoreApplication::translate("recovery", "The file is no recovery file.");
        return result;
    }
    result.written = QDateTime::fromString(
        QString::fromLatin1(first.sliced(start.size(), of - start.size())), Qt::ISODateWithMs);
    result.dataFile = notes::decodeFileName(first.sliced(of + kHeaderOf.size()));
    if (!result.written.isValid()) {
        result.error = QCoreApplication::translate(
            "recovery", "The time in the recovery file's first line is no time.");
        return result;
    }
    // The first line holds a full path with the folder's links resolved, so the caller's spelling
    // has to go through fullPath() before the two are compared.
    if (result.dataFile != fullPath(dataFile)) {
        result.error = QCoreApplication::translate(
            "recovery", "The recovery file belongs to another data file, %1.")
                           .arg(QDir::toNativeSeparators(result.dataFile));
        return result;
    }
    result.status = RecoveryStatus::Read;
    // The rest is the data file's text, read in place, and the end line when the file is whole.
    const qsizetype textStart = lf < 0 ? bytes.size() : lf + 1;
    // A note may contain the same words, so the last match counts, and only at the start of a
    // line. The first test also rules out -1, before the byte in front is looked at.
    qsizetype endAt = bytes.lastIndexOf(kEndStart);
    if (endAt >= textStart && (endAt == textStart || bytes[endAt - 1] == '\n')
        && bytes.endsWith("\r\n")) {
        const QByteArray days = bytes.sliced(endAt + kEndStart.size()).chopped(2);
        // In "12 days, SHA-1 ..." the separator is found at 2, so the count is the first two
        // characters and the checksum is what follows the separator.
        const qsizetype daysEnd = days.indexOf(kEndDays);
        const QByteArray checksum = QCryptographicHash::hash(
            QByteArrayView(bytes).first(endAt), QCryptographicHash::Sha1);
        result.complete = daysEnd > 0 && days.sliced(daysEnd + kEndDays.size()) == checksum.toHex();
        result.days = days.left(daysEnd).toInt();
    }
    // Without a valid end line the text runs to the end of the file.
    const QByteArrayView text = QByteArrayView(bytes).sliced(
        textStart, (result.complete ? endAt : bytes.size()) - textStart);
    if (result.complete) {
        result.header
            = notes::readDataFile(QByteArray::fromRawData(text.data(), text.size()), result.notes);
        // The checksum vouches for the bytes, this count for their reading: if the reader finds
        // fewer or more days than were written, the file is handled as a cut one.
        result.complete = daysWithNotes(result.notes) == result.days;
    }
    if (!result.complete) {
        // A whole read whose count did not match has already filled these.
        result.notes.clear();
        result.header = {};
        readCut(text, result);
        result.days = daysWithNotes(result.notes);
        // This refuses a cut file without a day; a whole file without one stays Read, since the
        // user may have emptied the notes.
        if (result.days == 0) {
            result.status = RecoveryStatus::Unreadable;
            result.error = QCoreApplication::translate(
                "recovery", "The recovery file was cut short before its first day.");
        }
    }
    return result;
}

QList<RecoveredFile> recoveryFilesOf(const QString &dataFile, const QString &folder,
    const QString &skip, const crypto::PassphraseKey *key)
{
    QList<RecoveredFile> files;
    const QString stem
        = QFileInfo(recoveryFilePath(dataFile, folder)).fileName().chopped(kSuffix.size());
    const QString besideFolder = QFileInfo(dataFile).absolutePath();
    for (const auto &[place, prefix] : {std::pair{folder, stem}, {besideFolder, u'.' + stem}}) {
        for (const QString &name : entryNames(place)) {
            // Files set aside end in another suffix and so are not offered again.
            if (!name.startsWith(prefix) || !name.endsWith(kSuffix))
                continue;
            // Empty for the plain name, "-pid4711" for a copy's file. Any other remainder, such as
            // that of a longer name with the same start, gives no number and is passed over.
            const QString rest = name.sliced(prefix.size()).chopped(kSuffix.size());
            if (!rest.isEmpty()) {
                bool number = false;
                const qint64 pid = rest.startsWith(kPidPart)
                    ? rest.sliced(kPidPart.size()).toLongLong(&number)
                    : 0;
                if (!number || isProcessRunning(pid))
                    continue;
            }
            const QString path = QDir(place).filePath(name);
            // Compared as text, so skip has to be spelled as the folder and the name joined here.
            if (path == skip)
                continue;
            RecoveredFile file = readRecoveryFile(path, dataFile, key);
            // None means that the file went away after the folder was listed. Unreadable ones are
            // kept, so that the caller can show why.
            if (file.status != RecoveryStatus::None)
                files << std::move(file);
        }
    }
    // An unreadable file (no time) goes last.
    std::stable_sort(files.begin(), files.end(),
        [](const RecoveredFile &a, const RecoveredFile &b) { return a.written > b.written; });
    return files;
}

platform::Outcome sealRecoveryFiles(
    const QString &dataFile, const QString &folder, const crypto::PassphraseKey &key)
{
    platform::Outcome first = platform::Outcome::done();
    const QString stem
        = QFileInfo(recoveryFilePath(dataFile, folder)).fileName().chopped(kSuffix.size());
    const QString besideFolder = QFileInfo(dataFile).absolutePath();
    for (const auto &[place, prefix] : {std::pair{folder, stem}, {besideFolder, u'.' + stem}}) {
        for (const QString &name : entryNames(place)) {
            // Those of running copies too: they hold the same notes in plain text.
            if (!name.startsWith(prefix)
                || !(name.endsWith(kSuffix) || name.endsWith(kSetAsideSuffix)))
                continue;
            const platform::Outcome sealed = calendar::sealInPlace(QDir(place).filePath(name), key);
            // Later failures do not replace the first, and the loop goes on to the remaining
            // files.
            if (!sealed && first)
                first = sealed;
        }
    }
    return first;
}

MergeResult takeInRecovered(
    const NoteSide &read, const NoteSide &shown, const RecoveredFile &recovered)
{
    // A day empty in a whole file but not in the notes read counts as deleted there. The sides
    // refer to temporaries, which live until the merge returns.
    if (recovered.complete)
        return mergeNotes(
            read, shown, {recovered.notes, recovered.header.toDo.value_or(QString())});
    // Starting from the notes read makes a lost day equal to the base: with "a" read and "b"
    // shown, the merge keeps "b". A missing To Do text falls back to the one read for the same
    // reason.
    notes::NoteTable held = read.notes;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= notes::kDaySlots; ++d)
            for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
                if (const QString &text = *recovered.notes.cell(m, d, y); !text.isEmpty())
                    held.setCell(m, d, y, text);
    return mergeNotes(read, shown, {held, recovered.header.toDo.value_or(read.toDo)});
}

bool setAside(const QString &recoveryPath, const QDateTime &now)
{
    QString target = recoveryPath;
    if (target.endsWith(kSuffix))
        target.chop(kSuffix.size());
    // The stem stays in front, so sealRecoveryFiles() still finds the file under its new name.
    target += u'.' + now.toString(kStampFormat) + kSetAsideSuffix;
    return renameFile(recoveryPath, target); // over one set aside in the same second
}

int expireSetAside(const QString &folder, const QDateTime &now)
{
    const QDateTime oldest = now.addDays(-kSetAsideDays);
    int deleted = 0;
    const QDir dir(folder);
    for (const QString &name : entryNames(folder)) {
        // Only what the program set aside: its stamp in the name, a file of its own.
        if (!name.endsWith(kSetAsideSuffix))
            continue;
        const QString stamped = name.chopped(kSetAsideSuffix.size());
        const QDateTime setAt
            = QDateTime::fromString(stamped.right(kStampFormat.size()), kStampFormat);
        // The length is tested before the index: in a name of 40 characters the stamp starts at 25
        // and the dot must be at 24.
        if (!setAt.isValid() || stamped.size() <= kStampFormat.size()
            || stamped[stamped.size() - kStampFormat.size() - 1] != u'.')
            continue;
        const QString path = dir.filePath(name);
        // A file exactly kSetAsideDays old stays, and one that cannot be removed is not counted.
        if (setAt < oldest && calendar::occupantOf(path) == calendar::Occupant::OwnFile
            && removeFile(path))
            ++deleted;
    }
    return deleted;
}

} // namespace recovery
