// On This Day: the selected day's date in the other years that hold a note.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <vector>

namespace find {

// The same month and day in every other year of the range whose note holds more than blanks,
// newest first. February 29 has its own years only: the leap years.
std::vector<QDate> onThisDay(const notes::NoteTable &table, QDate selected);

// The first `count` lines of a note that hold more than blanks, joined with " / ", for a list
// that shows a glimpse of each note.
QString firstLines(QStringView note, int count);

} // namespace find
