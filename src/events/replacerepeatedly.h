// replaceRepeatedly: every occurrence of a search text replaced, each search as if from the start.
#pragma once

#include <QString>

namespace events {

// The source with every occurrence of search replaced by replacement, where after each
// replacement the text is searched again from its start: occurrences that a replacement joins
// together are replaced too (removing "ab" from "aabb" leaves nothing). Texts of any length;
// time linear in the source for an empty replacement. An empty search text gives the source
// unchanged. A replacement that contains the search text would be replaced without end, so
// then each occurrence of the source is replaced once, from left to right.
QString replaceRepeatedly(const QString &source, const QString &search, const QString &replacement);

} // namespace events
