// What the import reads of one entry of an iCalendar file: its texts, whether it is done, and
// which of its values that cannot be read keep it out.
#pragma once

#include "exchange/icalparse.h"

#include <QString>
#include <libical/ical.h>

namespace exchange {

// The texts of the entry's properties of `kind` (SUMMARY or DESCRIPTION) as a note's text,
// one paragraph each; `droppedControls`, when given, is told whether control characters were
// left out of them.
QString propertyTexts(icalcomponent *c, icalproperty_kind kind, bool *droppedControls = nullptr);

// The texts of `kind`, with the exact text the program's own export carries along, which
// keeps its control characters; `droppedControls` is told whether any were left out.
QString exactTexts(icalcomponent *c, icalproperty_kind kind, bool *droppedControls);

// A journal entry as a note: its DESCRIPTION, its SUMMARY as the first line when that is a
// title of its own.
QString journalText(icalcomponent *c, bool *droppedControls);

// The text with the entry's CATEGORIES as tags at its end: those that make a tag and that the
// text does not hold already.
QString withCategories(icalcomponent *c, const QString &text);

// The first line of the text that holds more than blanks, without its blanks.
QString firstFilledLine(const QString &text);

// A to-do that is completed or cancelled.
bool isDone(icalcomponent *c);

// A date, or a date and time, that names a day of the calendar and a time of day.
bool isValidTime(const icaltimetype &t);

QString uidOf(icalcomponent *c);

// A value that cannot be read and that the entry is imported without.
bool isDoneWithout(icalcomponent_kind kind, const ParseProblem &problem);

// A problem that keeps the entry out.
bool spoils(icalcomponent_kind kind, const ParseProblem &problem);

} // namespace exchange
