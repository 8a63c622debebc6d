// The Markdown export: a title, the To Do list as task items, then each day that holds a note
// under its heading, its paragraphs as list items, in date order.
#pragma once

#include "exchange/exportrange.h"
#include "notes/notetable.h"

#include <QString>

namespace exchange {

struct MarkdownOptions
{
    DayRange range = dayRange(RangeKind::AllDays, {});
    bool includeToDo = true;
    QString title = QStringLiteral("Dendra Calendar");
};

// The document with LF line ends.
QString exportMarkdown(
    const notes::NoteTable &notes, const QString &toDo, const MarkdownOptions &options);

// A paragraph as the text of a list item, its Markdown marks escaped so that it reads as the
// note's own words, and its indent kept as non-breaking spaces.
QString markdownItemText(const QString &paragraph);

} // namespace exchange
