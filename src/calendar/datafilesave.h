// Saving the data file: the notes, the To Do text and the geometry as the data file writer
// produces them, streamed through the atomic writer.
#pragma once

#include "calendar/atomicfile.h"
#include "notes/datafile.h"

namespace calendar {

// Replaces the data file at path (a new file beside it, renamed over it), creating the missing
// folders; the new file keeps the old one's owner, group, mode, ACL and extended attributes
// where the process may set them, and a symbolic link at path stays a link to the new file.
// On failure the old file stays as it was. `beforeReplace`, when given, is the last look at
// the old file before the rename (see WriteOptions).
notes::SaveResult saveDataFile(const QString &path, const QByteArray &bytes,
    const std::function<platform::Outcome()> &beforeReplace = {});
notes::SaveResult saveDataFile(const QString &path, const notes::NoteTable &notes,
    const QString &toDo, const std::optional<notes::WindowGeometry> &geometry,
    const std::function<platform::Outcome()> &beforeReplace = {});

} // namespace calendar
