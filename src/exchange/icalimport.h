// The iCalendar import: what a file would add to the notes and the To Do list, shown before
// anything changes, and the adding itself.
#pragma once

#include "exchange/icalparse.h"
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
    // Told the share done so far; false stops the import, which then changes nothing.
    ProgressFunction progress;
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

    int dayCount() const { return int(additions.size()); }
    bool isEmpty() const { return additions.empty() && toDoAdditions.isEmpty(); }
};

struct ImportResult
{
    ImportPlan plan;
    QString error; // what is wrong with the file; empty when it can be imported
    bool stopped = false; // the progress function stopped it
    QString diaryId; // the diary the program's own export names, for DiaryIdentity::adopt
    bool ok() const { return error.isEmpty() && !stopped; }
};

// What importing the text would add to these notes and this To Do list. Each VJOURNAL's
// DESCRIPTION (its SUMMARY when it has none), each VEVENT's SUMMARY ("09:30 " in front when it
// has a time) and each VTODO's SUMMARY that is not done; RRULE, RDATE and EXDATE expanded
// within 1988-2038. A text already present as whole paragraphs of the day's note is left out,
// so importing the same file twice adds nothing the second time.
ImportResult planImport(const QByteArray &text, const notes::NoteTable &notes, const QString &toDo,
    const ImportOptions &options = {});

// Puts the plan's texts at the end of the notes and the To Do list, as new paragraphs.
void applyImport(const ImportPlan &plan, notes::NoteTable &notes, QString &toDo);

// The question before the import: "Import 412 entries into 389 days, 3 To Do items? 17 entries
// outside 1988-2038 are left out."; for an empty plan, why nothing would change.
QString importQuestion(const ImportPlan &plan);

} // namespace exchange
