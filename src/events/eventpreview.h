// What an annual event will change, shown in its dialog before anything is written: the days
// an added event goes to, or the days, copies and lines that a removal takes.
#pragma once

#include "annualevent.h"
#include "notes/notetable.h"

#include <QDate>
#include <QString>
#include <vector>

namespace events {

// The days that addAnnualEvent puts an event of this kind in front of, ascending. February 29
// events go only to the leap years.
std::vector<QDate> addedEventDays(EventKind kind, const QDate &selected);

// A day slot from which removeAnnualEvent deletes the event.
struct RemovedFromDay
{
    notes::CellIndex cell;
    int copies = 0; // how many times the event is deleted from that day
    QString line; // the line of the day's note that holds the first copy
    qsizetype eventStart = 0; // where that copy starts in the line
    qsizetype eventLength = 0; // and how much of it stands on that line
};

struct RemovalPreview
{
    int copies = 0;
    std::vector<RemovedFromDay> days; // by year, then day slot
};

// What removeAnnualEvent(table, month, event) would delete.
RemovalPreview previewRemoval(const notes::NoteTable &table, int month, const QString &event);

// The preview as the dialog shows it: a summary line and the list of days as rich text.
struct PreviewText
{
    QString summary;
    QString listHtml;
};

// For an event added to these days.
PreviewText addPreviewText(const std::vector<QDate> &days);
// For the removal of `event` from every day of `month`.
PreviewText removalPreviewText(const RemovalPreview &preview, int month, const QString &event);
// The removal's OK button: "Remove from 4 days", or "Remove" when it deletes nothing.
QString removeButtonText(const RemovalPreview &preview);

} // namespace events
