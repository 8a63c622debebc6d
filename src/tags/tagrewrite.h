// Renaming and removing a tag: every note that holds it rewritten, as one change of the note
// table that the undo stack records; and the names of those commands.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace tags {

// The note with every tag of `key` written as `newTag` (with its '#').
QString renameInText(QStringView text, QStringView key, QStringView newTag);

// The note without its tags of `key`. The rest of each line stays, with one blank fewer where
// the tag stood between two; a line that held only tags of `key` goes with its line break.
QString removeFromText(QStringView text, QStringView key);

// The text with those of `tags` (each with its '#') that it lacks at the end of its last line,
// after a blank.
QString withTagsAtEnd(QStringView text, const QStringList &tags);

// The same on the notes of `days` (the days that hold the tag).
void renameInNotes(
    notes::NoteTable &table, const std::vector<QDate> &days, QStringView key, QStringView newTag);
void removeFromNotes(notes::NoteTable &table, const std::vector<QDate> &days, QStringView key);

// The commands' names as Edit > Undo shows them: "Rename Tag #migraine", "Remove Tag #migraine".
QString renameCommandText(const QString &shownTag);
QString removeCommandText(const QString &shownTag);

} // namespace tags
