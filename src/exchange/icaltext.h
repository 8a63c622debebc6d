// How a note's text travels in iCalendar: the TEXT value every reader gets, and the program's
// own property that carries the exact text where that value cannot.
#pragma once

#include <QString>
#include <libical/ical.h>

namespace exchange {

// The note as a TEXT value reads back: paragraphs CR LF (a lone CR or LF is a paragraph break
// too), control characters other than the tab left out (iCalendar allows none, and libical
// writes some raw and drops others), no blanks at its ends (libical's parser strips them).
// The export writes this and the import reads a value as this, so both agree on what a text
// is wherever it comes from.
QString carriedText(const QString &text);

// The text as a TEXT value holds it: carriedText's, with LF between paragraphs.
QString valueText(const QString &text);

// A TEXT value as read by libical, as a note's text (see carriedText).
QString textOfValue(const char *value);

// Adds a property of `kind` (SUMMARY or DESCRIPTION) with the text as its value holds it;
// none when that is empty, since libical refuses an empty value.
void addText(icalcomponent *entry, icalproperty_kind kind, const QString &text);

// Adds X-DENDRA-TEXT with the entry's text in base64 when a value cannot carry it exactly
// (carriedText changes it): the program's own export then reads back as it was written.
void addExactText(icalcomponent *entry, const QString &text);

// The entry's exact text from its X-DENDRA-TEXT when that agrees with `read`, the text of
// its value as carriedText gives it; else `read`. A program that changed the value without
// knowing the property is believed.
QString exactText(icalcomponent *entry, const QString &read);

} // namespace exchange
