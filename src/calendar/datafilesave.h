// Saving the data file: the notes, the To Do text and the geometry as the data file writer
// produces them, streamed through the atomic writer.
#pragma once

#include "calendar/atomicfile.h"
#include "calendar/sealing.h"
#include "notes/datafile.h"

namespace calendar {

// Asked once the new file is complete on the disk, just before it is renamed over the old one:
// whether the file at the path is still the one the caller means to replace.
using StillExpected = std::function<bool()>;

// Replaces the data file at path (a new file beside it, renamed over it), creating the missing
// folders; the new file keeps the old one's owner, group, mode, ACL and extended attributes
// where the process may set them, and a symbolic link at path stays a link to the new file.
// On failure the old file stays as it was. When stillExpected says no, nothing is replaced and
// `replacedMeanwhile` (when given) is set, for the caller to look at that file and save again.
// `notice` (when given) gets what the user should know after a save that worked, if anything.
// With a key, the notes' file is written encrypted: only the age file reaches the disk.
platform::Outcome saveDataFile(const QString &path, const QByteArray &bytes,
    const StillExpected &stillExpected = {}, QString *notice = nullptr,
    bool *replacedMeanwhile = nullptr);
// The same for the bytes the producer hands over.
platform::Outcome saveDataFile(const QString &path, const FileProducer &produce,
    const StillExpected &stillExpected = {}, QString *notice = nullptr,
    bool *replacedMeanwhile = nullptr);
// The same for the bytes of `parts` one after the other.
platform::Outcome saveDataFile(const QString &path, const QList<QByteArrayView> &parts,
    const StillExpected &stillExpected = {}, QString *notice = nullptr,
    bool *replacedMeanwhile = nullptr);
platform::Outcome saveDataFile(const QString &path, const notes::NoteTable &notes,
    const QString &toDo, const std::optional<notes::WindowGeometry> &geometry,
    const StillExpected &stillExpected = {}, QString *notice = nullptr,
    bool *replacedMeanwhile = nullptr, const crypto::PassphraseKey *key = nullptr);

} // namespace calendar
