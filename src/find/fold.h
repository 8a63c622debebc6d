// The search form of a text: letters case-folded and stripped of their accents, so that
// "Café", "CAFE" and "cafe" read the same. Line breaks and every other ASCII character stay.
#pragma once

#include <QString>
#include <QStringView>

namespace find {

// The search form of a text.
QString fold(QStringView text);

// The part of a text whose search form is characters [foldedBegin, foldedEnd) of fold(text):
// whole characters, with the accents that follow the last one.
struct SourceSpan
{
    qsizetype begin = 0;
    qsizetype end = 0;
};
SourceSpan sourceOfFolded(QStringView text, qsizetype foldedBegin, qsizetype foldedEnd);

// True when every character is ASCII; the search form of such a text is its lower case.
bool isAscii(QStringView text);

} // namespace find
