// Tags in a note's text: a '#' that starts a word, followed by letters, digits, '_', '-' or
// '/', in any script; and the number that may follow one.
#pragma once

#include "find/matcher.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace tags {

// One tag in a text: characters [start, start + length), the '#' included.
struct TagSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TagSpan &, const TagSpan &) = default;
};

// Every tag of the text, in order. Not tags: a '#' inside a word or a web address, colour
// codes (#fff, #11ff22), numbers alone (#42), HTML entities (&#38;), and every '#' of a line
// of code that starts with "#!" or a directive such as "#include".
std::vector<TagSpan> findTags(QStringView text);

// The form in which tags are compared: the name without its '#', case and accents ignored as
// find ignores them. "#Café" and "#CAFE" share one key.
QString tagKey(QStringView tag);

// Whether `tag` (with its '#') is one whole tag, as findTags would find it.
bool isTag(QStringView tag);

// The tag with a '#' before it, for a name typed with or without one.
QString withHash(QStringView name);

// The number written after the tag at `span` ("#run 5.2", "#hours 3"), if any: one or more
// blanks, then digits with '.' or ',' before decimals.
std::optional<double> numberAfter(QStringView text, const TagSpan &span);

// The text's tags, each once (the first of each key), as written.
QStringList distinctTags(QStringView text);

// The tag made from a name that another program gives (a category: "Family trip" is
// #Family_trip), with its '#'; none for a name that makes no tag ("42").
std::optional<QString> tagFromName(QStringView name);

// The first line of the text that holds a tag of `key`, with that tag as its match.
std::optional<find::LineMatch> taggedLine(QStringView text, QStringView key);

} // namespace tags
