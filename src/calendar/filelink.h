// A second name for a file in one of the program's own folders (a hard link, no byte copied),
// and such a file made the owner's only.
#pragma once

#include "platform/outcome.h"

#include <QString>

namespace calendar {

// Why a second name could not be given.
enum class LinkFault {
    None,
    // The file has other names already or is not the user's own, or the folder is on another
    // file system or one without hard links: a copy is what would do.
    CopyInstead,
    Failed, // the reason says why
};

// Gives the file at `path` (at the end of its symbolic links) a second name at `link`, in one of
// the program's own folders, made (0700) when missing. Nothing must stand at `link`.
platform::Outcome linkIntoOwnFolder(const QString &path, const QString &link, LinkFault &fault);

// The file at `path`, a file of the user's in one of the program's own folders, the owner's
// only: the owner's bits of its mode, and no ACL that would let others in.
platform::Outcome makeOwnerOnly(const QString &path);

} // namespace calendar
