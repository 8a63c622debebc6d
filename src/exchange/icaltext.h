// How a note's text travels in iCalendar: the TEXT value every reader gets, and the program's
// own parameters and property that carry the exact text where that value cannot.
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

// A TEXT value as read by libical, as a note's text (see carriedText). `droppedControls`, when
// given, is told whether the value held control characters that the text leaves out.
QString textOfValue(const char *value, bool *droppedControls = nullptr);

// Whether the text holds a control character that carriedText leaves out (any but the tab and
// the paragraph breaks).
bool holdsControlCharacters(QStringView text);

// Adds a property of `kind` (SUMMARY or DESCRIPTION) with the text as its value holds it;
// none when that is empty, since libical refuses an empty value. With keepExact, what the
// value cannot carry goes along, so that the program's own export reads back as it was
// written: the blanks at the ends of a text otherwise carried as it is in X-DENDRA-LEADING and
// X-DENDRA-TRAILING on the property, anything else the whole text in X-DENDRA-TEXT (base64).
void addText(icalcomponent *entry, icalproperty_kind kind, const QString &text, bool keepExact);

// The entry's exact text, from its X-DENDRA-TEXT or from `read` and the blanks on its
// property of `kind`, when that agrees with `read`: the text of its value as carriedText
// gives it. Else `read`: a program that changed the value without knowing them is believed.
QString exactText(icalcomponent *entry, icalproperty_kind kind, const QString &read);

} // namespace exchange
