// The iCalendar import: what a file would add to the notes and the To Do list, shown before
// anything changes, and the adding itself.
#pragma once

#include "exchange/icalparse.h"
#include "exchange/icalrecurrence.h"
#include "notes/notetable.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <map>

namespace exchange {

struct ImportOptions
{
    // Timed events are put on the day and at the time they have in this zone.
    QTimeZone localZone = QTimeZone::systemTimeZone();
    // Told the share done so far, also while one entry's rule is walked; false stops the
    // import, which then changes nothing.
    ProgressFunction progress;
    WalkLimits limits;
};

// A repeating entry whose starts were not all followed.
struct CutRule
{
    int line = 0; // where the entry begins
    QString title;
    Walk::Cut reason = Walk::Cut::Occurrences;
    std::size_t occurrences = 0; // the starts that were followed
    QDate followedTo; // the last day followed
};

struct ImportPlan
{
    // The texts to put at the end of each day's note, in the order of the file.
    std::map<QDate, QStringList> additions;
    // The lines to put at the end of the To Do list.
    QStringList toDoAdditions;
    int entryCount = 0; // texts in additions
    // Entries that have no day in 1988-2038 (a recurring one counts when none of its
    // occurrences lies in the range) or no start at all.
    int outsideRange = 0;
    // Texts that the day's note or the To Do list already holds, or that the file repeats.
    int alreadyPresent = 0;
    // What is left out because it cannot be read, in the order of the file: a component with
    // a value the import needs that cannot be read, or cut off; lines that are none.
    std::vector<ParseProblem> unreadable;
    // The values that cannot be read of entries imported without them, in the order of the
    // file: an event without its DTEND or DURATION lasts its start day, an entry without its
    // RRULE comes once.
    std::vector<ParseProblem> importedWithout;
    std::vector<CutRule> cutRules;
    // Entries imported without the control characters of their texts (iCalendar allows none;
    // the program's own export carries them where other programs do not look).
    int controlCharacterEntries = 0;

    int dayCount() const { return int(additions.size()); }
    bool isEmpty() const { return additions.empty() && toDoAdditions.isEmpty(); }
};

struct ImportResult
{
    ImportPlan plan;
    // Nothing in the file can be imported: it holds no calendar, or only components that
    // cannot be read (plan.unreadable names them).
    bool refused = false;
    bool noCalendar = false; // no BEGIN:VCALENDAR in the file
    bool stopped = false; // the progress function stopped it
    QString diaryId; // the diary the program's own export names, for DiaryIdentity::adopt
    bool ok() const { return !refused && !stopped; }
};

// What importing the text would add to these notes and this To Do list. Each VEVENT's SUMMARY
// on every day it covers (DTEND exclusive), its local start time in front on its first day when
// it has one ("09:30 Dentist"); each VJOURNAL's DESCRIPTION, its SUMMARY as the first line when
// that is a title of its own; each VTODO's SUMMARY that is not done. RRULE, RDATE and EXDATE
// are expanded within 1988-2038, and a RECURRENCE-ID entry moves or cancels the start of its
// series. A text already present as whole paragraphs of the day's note is left out, so
// importing the same file twice adds nothing the second time.
ImportResult planImport(const QByteArray &text, const notes::NoteTable &notes, const QString &toDo,
    const ImportOptions &options = {});

// Puts the plan's texts at the end of the notes and the To Do list, as new paragraphs.
void applyImport(const ImportPlan &plan, notes::NoteTable &notes, QString &toDo);

} // namespace exchange
