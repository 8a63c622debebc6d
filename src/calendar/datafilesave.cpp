// Saving the data file through the atomic writer, and what the user should know after it.
#include "datafilesave.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include "notes/datafilesystem.h"
#endif

namespace calendar {

namespace {

notes::SaveResult save(const QString &path, const FileProducer &produce,
    const std::function<platform::Outcome()> &beforeReplace)
{
#ifdef Q_OS_UNIX
    // The replace is atomic only as a new file in the old one's place: other names of the old
    // file go on naming it.
    struct stat old = {};
    const bool hardLinked = ::stat(notes::nativePath(path).constData(), &old) == 0
        && S_ISREG(old.st_mode) && old.st_nlink > 1;
#else
    const bool hardLinked = false;
#endif
    const platform::Outcome written
        = writeFileAtomically(path, produce, {FileAccess::AsTheUsersFile, beforeReplace});
    notes::SaveResult result{written.ok(), written.reason(), {}};
    if (written && hardLinked)
        result.notice = QCoreApplication::translate("calendar",
            "The data file had other names (hard links). They keep the text it had before this "
            "save: the save puts a new file in the old one's place.");
    return result;
}

} // namespace

notes::SaveResult saveDataFile(const QString &path, const QByteArray &bytes,
    const std::function<platform::Outcome()> &beforeReplace)
{
    return save(
        path, [&bytes](const FileSink &sink) { sink(bytes); }, beforeReplace);
}

notes::SaveResult saveDataFile(const QString &path, const notes::NoteTable &notes,
    const QString &toDo, const std::optional<notes::WindowGeometry> &geometry,
    const std::function<platform::Outcome()> &beforeReplace)
{
    return save(
        path, [&](const FileSink &sink) { notes::writeDataFile(notes, toDo, geometry, sink); },
        beforeReplace);
}

} // namespace calendar
