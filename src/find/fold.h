// The search form of a text: letters case-folded and stripped of their accents, so that
// "Café", "CAFE" and "cafe" read the same. Line breaks and every other ASCII character stay.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace find {

// The search form of a text.
QString fold(QStringView text);

// The search form of a text and, for each of its characters, the part of the original that it
// came from: characters [sourceBegin[i], sourceEnd[i]) of the text. A dropped accent belongs to
// the letter before it, so a match's span covers the whole accented letter.
struct FoldedText
{
    QString text;
    std::vector<qsizetype> sourceBegin;
    std::vector<qsizetype> sourceEnd;
};
FoldedText foldMapped(QStringView text);

// True when every character is ASCII; the search form of such a text is its lower case.
bool isAscii(QStringView text);

} // namespace find
