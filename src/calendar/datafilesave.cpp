// Saving the data file through the atomic writer, and what the user should know after it.
#include "datafilesave.h"

#include <QCoreApplication>
#include <algorithm>

#ifdef Q_OS_UNIX
#include "notes/datafilesystem.h"
#endif

namespace calendar {

namespace {

platform::Outcome save(const QString &path, const FileProducer &produce,
    const StillExpected &stillExpected, QString *notice, bool *replacedMeanwhileOut)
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
    // Writing takes a while; a file another program put in the old one's place meanwhile is
    // not to be replaced unseen.
    bool replacedMeanwhile = false;
    WriteOptions options;
    if (stillExpected) {
        options.beforeReplace = [&] {
            replacedMeanwhile = !stillExpected();
            return replacedMeanwhile ? platform::Outcome::failed(QCoreApplication::translate(
                       "calendar", "the file was changed elsewhere while it was being saved"))
                                     : platform::Outcome::done();
        };
    }
    platform::Outcome written = writeFileAtomically(path, produce, options);
    if (replacedMeanwhileOut)
        *replacedMeanwhileOut = replacedMeanwhile;
    if (notice)
        *notice = written && hardLinked
            ? QCoreApplication::translate("calendar",
                "The data file had other names (hard links). They keep the text it had before "
                "this save: the save puts a new file in the old one's place.")
            : QString();
    return written;
}

} // namespace

platform::Outcome saveDataFile(const QString &path, const QByteArray &bytes,
    const StillExpected &stillExpected, QString *notice, bool *replacedMeanwhile)
{
    return saveDataFile(
        path, QList<QByteArrayView>{bytes}, stillExpected, notice, replacedMeanwhile);
}

platform::Outcome saveDataFile(const QString &path, const FileProducer &produce,
    const StillExpected &stillExpected, QString *notice, bool *replacedMeanwhile)
{
    return save(path, produce, stillExpected, notice, replacedMeanwhile);
}

platform::Outcome saveDataFile(const QString &path, const QList<QByteArrayView> &parts,
    const StillExpected &stillExpected, QString *notice, bool *replacedMeanwhile)
{
    const auto inPieces = [&parts](const FileSink &sink) {
        // In pieces of the writer's size: one write of a whole large file is much slower.
        constexpr qsizetype kPiece = 256 * 1024;
        for (const QByteArrayView part : parts) {
            for (qsizetype at = 0; at < part.size(); at += kPiece) {
                if (!sink(part.sliced(at, std::min(kPiece, part.size() - at))))
                    return;
            }
        }
    };
    return save(path, inPieces, stillExpected, notice, replacedMeanwhile);
}

platform::Outcome saveDataFile(const QString &path, const notes::NoteTable &notes,
    const QString &toDo, const std::optional<notes::WindowGeometry> &geometry,
    const StillExpected &stillExpected, QString *notice, bool *replacedMeanwhile,
    const crypto::PassphraseKey *key)
{
    return save(path,
        sealedWith(
            key, [&](const FileSink &sink) { notes::writeDataFile(notes, toDo, geometry, sink); }),
        stillExpected, notice, replacedMeanwhile);
}

} // namespace calendar
