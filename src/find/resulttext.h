// How the find results read: the day's name, the matching line with the match in bold, and
// the line that counts the matching days.
#pragma once

#include "matcher.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <cstddef>

namespace find {

// "Sun, Sep 22, 2002".
QString resultDayText(QDate day);

// The line as rich text, the match in bold, everything else escaped.
QString highlightedLine(const LineMatch &match);

// "1 day", "12 days", "12 days and the To Do list", "The To Do list", or, when nothing holds
// the query, "No day holds “typed”".
QString countText(std::size_t days, bool inToDo, QStringView typed);

} // namespace find
