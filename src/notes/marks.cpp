// A note's colour marks.
#include "marks.h"

#include <algorithm>

namespace notes {

int longestMarkRun(QStringView note, int enough)
{
    int longest = 0;
    // Jumping from mark to mark with indexOf is far faster than testing every character
    // of a long note, and no part of the note is copied.
    qsizetype pos = note.indexOf(u'!');
    while (pos >= 0 && longest < enough) {
        qsizetype end = pos + 1;
        while (end < note.size() && note[end] == u'!')
            ++end;
        longest = std::max(longest, int(end - pos));
        pos = note.indexOf(u'!', end);
    }
    return std::min(longest, enough);
}

} // namespace notes
