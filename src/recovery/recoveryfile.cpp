// Writing, reading, setting aside and expiring recovery files.
#include "recoveryfile.h"

#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace recovery {

namespace {

// Carries one data file's unsaved state through its life on disk. A write puts a first line with
// the time and full path ahead of the data file's own text, and a read checks that line before
// parsing the rest. A declined file is renamed with a time stamp, and a later sweep deletes
// renamed files by that stamp. Writing and reading share the header texts below, so changing them
// makes files already on disk unreadable.
const QString kHeaderStart = QStringLiteral("Dendra Calendar recovery file, written ");
const QString kHeaderOf = QStringLiteral(", of ");
const QString kSuffix = QStringLiteral(".recovery");
const QString kSetAsideSuffix = QStringLiteral(".set-aside");
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss");

QString withoutCal(const QString &fileName)
{
    return fileName.endsWith(QLatin1StringView(".cal"), Qt::CaseInsensitive) ? fileName.chopped(4)
                                                                             : fileName;
}

} // namespace

QString recoveryFilePath(const QString &dataFile, const QString &folder)
{
    // "Notes.CAL" gives "Notes-", 16 hex digits and ".recovery"; the hash keeps files of the same
    // name in different folders apart.
    return QDir(folder).filePath(
        withoutCal(QFileInfo(dataFile).fileName()) + u'-' + pathHash(dataFile, 16) + kSuffix);
}

QByteArray recoveryHeaderLine(const QString &dataFile, const QDateTime &written)
{
    // With a fixed offset the ISO text ends in one, such as "+02:00"; a plain local time would be
    // written without it and read back as another moment after a change of time zone.
    const QDateTime withOffset = written.toOffsetFromUtc(written.offsetFromUtc());
    return (kHeaderStart + withOffset.toString(Qt::ISODateWithMs) + kHeaderOf + fullPath(dataFile))
               .toUtf8()
        + "\r\n";
}

notes::SaveResult writeRecoveryFile(const QString &recoveryPath, const QString &dataFile,
    const QDateTime &written, const notes::NoteTable &notes, const QString &toDo,
    const std::optional<notes::WindowGeometry> &geometry)
{
    notes::SaveResult result;
    const QString folder = QFileInfo(recoveryPath).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        result.error = QCoreApplication::translate("recovery", "The folder %1 cannot be created.")
                           .arg(QDir::toNativeSeparators(folder));
        return result;
    }
    QSaveFile file(recoveryPath);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    // A full disk shows as a short write; QSaveFile then refuses to commit, keeping the last
    // complete recovery file.
    const auto write = [&file](QByteArrayView piece) {
        return file.write(piece.data(), piece.size()) == piece.size();
    };
    if (!write(recoveryHeaderLine(dataFile, written))
        || !notes::writeDataFile(notes, toDo, geometry, write)) {
        // A short write need not leave an error on the file, hence the text of our own for that
        // case.
        result.error = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QCoreApplication::translate(
                "recovery", "The recovery file could not be written whole; the disk may be full.");
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

RecoveredFile readRecoveryFile(const QString &recoveryPath, const QString &dataFile)
{
    RecoveredFile result;
    const notes::LoadResult file = notes::loadDataFile(recoveryPath);
    if (file.status == notes::LoadStatus::Missing)
        return result;
    // Set ahead of the checks, so that each early return below needs to give only its error; Read
    // replaces it at the very end.
    result.status = RecoveryStatus::Unreadable;
    if (file.status == notes::LoadStatus::Unreadable) {
        result.error = file.error;
        return result;
    }
    const qsizetype lf = file.bytes.indexOf('\n');
    QString first = QString::fromUtf8(file.bytes.left(lf < 0 ? file.bytes.size() : lf));
    if (first.endsWith(u'\r'))
        first.chop(1);
    // The search starts behind the opening text and takes the first match, so a path that itself
    // contains ", of " stays whole. A line shorter than the opening text finds nothing and is
    // refused below, before anything is sliced.
    const qsizetype of = first.indexOf(kHeaderOf, kHeaderStart.size());
    if (!first.startsWith(kHeaderStart) || of < 0) {
        result.error = QCoreApplication::translate("recovery", "The file is no recovery file.");
        return result;
    }
    result.written = QDateTime::fromString(
        first.sliced(kHeaderStart.size(), of - kHeaderStart.size()), Qt::ISODateWithMs);
    result.dataFile = first.sliced(of + kHeaderOf.size());
    if (!result.written.isValid()) {
        result.error = QCoreApplication::translate(
            "recovery", "The time in the recovery file's first line is no time.");
        return result;
    }
    // The first line was written through fullPath() too, so a data file reached by another
    // spelling of its folder still matches, while one moved to another folder does not.
    if (result.dataFile != fullPath(dataFile)) {
        result.error = QCoreApplication::translate(
            "recovery", "The recovery file belongs to another data file, %1.")
                           .arg(QDir::toNativeSeparators(result.dataFile));
        return result;
    }
    // The rest is the data file's text, read in place.
    const qsizetype start = lf < 0 ? file.bytes.size() : lf + 1;
    // The array borrows the bytes of `file` without copying them, so it must not be used after
    // `file` is gone.
    const QByteArray text
        = QByteArray::fromRawData(file.bytes.constData() + start, file.bytes.size() - start);
    result.header = notes::readDataFile(text, result.notes);
    result.status = RecoveryStatus::Read;
    return result;
}

bool setAside(const QString &recoveryPath, const QDateTime &now)
{
    QString target = recoveryPath;
    // "x.recovery" set aside on 4 March 2025 at 05:06:07 becomes "x.20250304-050607.set-aside", a
    // name that recoveryFilePath() does not give, so it is not offered again.
    if (target.endsWith(kSuffix))
        target.chop(kSuffix.size());
    target += u'.' + now.toString(kStampFormat) + kSetAsideSuffix;
    QFile::remove(target); // one set aside in the same second
    // QFile::rename does not overwrite, so a target left in place would make this fail.
    return QFile::rename(recoveryPath, target);
}

int expireSetAside(const QString &folder, const QDateTime &now)
{
    static const QRegularExpression stamp(QStringLiteral("\\.(\\d{8}-\\d{6})\\.set-aside$"));
    const QDateTime oldest = now.addDays(-kSetAsideDays);
    int deleted = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({u'*' + kSetAsideSuffix}, QDir::Files)) {
        const QRegularExpressionMatch m = stamp.match(name);
        QDateTime setAt
            = m.hasMatch() ? QDateTime::fromString(m.captured(1), kStampFormat) : QDateTime();
        // A name without a stamp, or with digits that form no date, is aged by its last
        // modification instead.
        if (!setAt.isValid())
            setAt = QFileInfo(dir.filePath(name)).lastModified();
        // A file exactly kSetAsideDays old stays. One that cannot be deleted is not counted and is
        // tried again at the next sweep.
        if (setAt < oldest && QFile::remove(dir.filePath(name)))
            ++deleted;
    }
    return deleted;
}

} // namespace recovery
