// Counting the words of a text by Unicode's word boundaries rather than by blanks.
#pragma once

#include <QStringView>

namespace statistics {

// The words of a text: the pieces between Unicode word boundaries that hold a letter or a
// digit. "3.14", "1,000" and "don't" are one word each, "well-known" two; each ideograph of a
// script written without blanks is a word of its own; punctuation and emoji are none. A web
// address ("https://example.com/a?b=1") counts as one word, as it was typed as one.
int countWords(QStringView text);

// The same by QTextBoundaryFinder alone, for any script. countWords() counts a text of ASCII
// characters by a shortcut that gives the same counts several times faster.
int countWordsByBoundaries(QStringView text);

} // namespace statistics
