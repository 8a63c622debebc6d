// An export written to its file: the format, the days and whether the To Do list goes with
// them, for the Export dialog and for dendra export alike.
#pragma once

#include "exchange/exportrange.h"
#include "notes/notetable.h"
#include "platform/outcome.h"

#include <QDateTime>
#include <QString>

namespace exchange {

enum class ExportFormat { ICalendar, Markdown };

struct ExportChoice
{
    ExportFormat format = ExportFormat::ICalendar;
    RangeKind range = RangeKind::AllDays;
    bool includeToDo = true;
    friend bool operator==(const ExportChoice &, const ExportChoice &) = default;
};

// The export of the days of `range` written to path atomically: the old file stays whole on
// failure, and the outcome says why. `markdownTitle` heads a Markdown file; an iCalendar file
// names the diary by `calendarId` and is stamped with `stamp`.
platform::Outcome writeExportFile(const QString &path, ExportFormat format, const DayRange &range,
    bool includeToDo, const QString &markdownTitle, const notes::NoteTable &notes,
    const QString &toDo, const QString &calendarId, const QDateTime &stamp);

} // namespace exchange
