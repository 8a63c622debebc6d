// A day of the grid in words, for screen readers and tooltips: its date, what its colour says
// and the first line of its note.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace grid {

// "Sunday, September 22, 2002".
QString spokenDate(QDate date);

// The first line of the note that holds more than blanks, trimmed; empty for no note.
QString firstNoteLine(QStringView note);

// What the cell's colour and boldness say, in words: "no note", "weekend", "note, marked red",
// "note, marked yellow, weekend", followed by ": " and the note's first line when there is one.
// `more` (a count of words, say) stands after the colour and before the first line.
QString dayDescription(QDate date, QStringView note, const QStringList &more = {});

// The date, what a colour mark says ("Sunday, September 22, 2002, marked red"), and on a line
// of its own the note's first line.
QString dayToolTip(QDate date, QStringView note);

} // namespace grid
