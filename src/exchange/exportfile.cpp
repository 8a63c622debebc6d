// An export written to its file.
#include "exchange/exportfile.h"

#include "calendar/atomicfile.h"
#include "exchange/icalexport.h"
#include "exchange/markdownexport.h"

namespace exchange {

platform::Outcome writeExportFile(const QString &path, ExportFormat format, const DayRange &range,
    bool includeToDo, const QString &markdownTitle, const notes::NoteTable &notes,
    const QString &toDo, const QString &calendarId, const QDateTime &stamp)
{
    // The export is a file of the user's: written whole or not at all, keeping what the file it
    // replaces had, and naming the reason of a failure (a full disk: the bytes written).
    return calendar::writeFileAtomically(path, [&](const calendar::FileSink &sink) {
        if (format == ExportFormat::Markdown) {
            sink(exportMarkdown(notes, toDo, {range, includeToDo, markdownTitle}).toUtf8());
        } else {
            exportICalendar(notes, toDo, {range, includeToDo, calendarId, stamp}, sink);
        }
    });
}

} // namespace exchange
