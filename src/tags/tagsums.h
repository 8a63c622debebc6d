// The numbers written after a tag ("#run 5.2"), summed over a month and over its year.
#pragma once

#include "tagindex.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tags {

struct TagSums
{
    double month = 0;
    double year = 0;
    // Whether any day of the year writes a number after the tag; without one there is
    // nothing to sum.
    bool numbered = false;
};

// The sums for the month and year of `inMonth` of the numbers after the tags of `key`.
TagSums sumTag(
    const notes::NoteTable &table, const TagIndex &index, const QString &key, QDate inMonth);

// "#run: 42.3 in March 2003, 301 in 2003"; empty when the year numbers none.
QString sumsText(const QString &shownTag, const TagSums &sums, QDate inMonth);

} // namespace tags
