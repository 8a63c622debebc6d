// A note's colour marks: runs of "!" ("!!" pale yellow, "!!!" red, "!!!!" green in the grid).
#pragma once

#include <QStringView>

namespace notes {

// The length of the longest run of "!" in the note, counted up to enough.
int longestMarkRun(QStringView note, int enough);

} // namespace notes
