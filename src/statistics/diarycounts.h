// DiaryCounts: how much each day's note holds as writing, kept from one count to the next, with
// the rule that text standing on the same month and day in many years is no writing of its own.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

namespace statistics {

// A paragraph that stands on the same month and day in this many years or more (an annual
// event, an imported holiday) is repeated text.
constexpr int kRepeatedYears = 5;

struct DayCount
{
    int words = 0;
    bool written = false; // a paragraph of more than blanks counted as writing
    friend bool operator==(const DayCount &, const DayCount &) = default;
};

// Reads the notes of a table through a cache that keeps each note's paragraphs and their word
// counts; a note is looked at again only once it has changed (the table holds a new text).
class DiaryCounts
{
public:
    DiaryCounts();

    // Looks at every note of the month ahead of a count, words and all, so that a caller that
    // must stay responsive prepares the diary a month at a time.
    void prepareMonth(const notes::NoteTable &table, int year, int month);
    // Finds the repeated text of every day of a month (in any year) ahead of a count that
    // leaves it out, once every year's notes of the month were prepared.
    void prepareRepeated(int month);

    // The day's words and whether it was written. Without countRepeated the repeated text (see
    // kRepeatedYears) counts for nothing; a day that holds only such text is not written.
    // Nothing for a day outside the table's range.
    DayCount dayCount(const notes::NoteTable &table, QDate day, bool countRepeated);

    // Every day from first to last, clamped to the table's range.
    std::vector<DayCount> dayCounts(
        const notes::NoteTable &table, QDate first, QDate last, bool countRepeated);

private:
    struct Paragraph
    {
        std::size_t hash = 0; // of the trimmed text
        int words = -1; // not counted yet
        int times = 1; // in the note
    };
    struct Entry
    {
        QString note; // shares the table's text: the same data means the same note
        std::vector<Paragraph> paragraphs; // those of more than blanks, by hash, each once
        bool counted = false; // every paragraph's words are known
    };
    struct Repeated
    {
        std::vector<std::size_t> hashes; // sorted
        bool stale = true;
    };

    // The entry of the day at `index` (from the range's first day), its paragraphs made again
    // if its note changed (and with `words` their counts); a change makes its month and day's
    // repeated text stale.
    Entry &refresh(std::size_t index, const QString &note, int month, int day, bool words);
    // Every entry of the days from first to last, or of one month and day in every year.
    void refreshRange(const notes::NoteTable &table, QDate first, QDate last, bool words);
    void refreshSlot(const notes::NoteTable &table, int month, int day);
    // The repeated text of a month and day, made again from the entries when stale.
    const std::vector<std::size_t> &repeatedOn(int month, int day);
    DayCount countOf(const Entry &entry, const std::vector<std::size_t> *repeated) const;

    std::vector<Entry> m_entries; // one per day of the table's range
    std::array<Repeated, 12 * 31> m_repeated;
};

} // namespace statistics
