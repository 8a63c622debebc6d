// Matching a typed query against the notes: case and accents ignored, within one line.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace find {

// A query as typed, kept in search form.
class Query
{
public:
    Query() = default;
    explicit Query(QStringView typed);

    // True when the query can match nothing: it is empty, only accents, or holds a line break
    // (a match never crosses a line).
    bool matchesNothing() const { return m_folded.isEmpty(); }
    const QString &folded() const { return m_folded; }
    bool isAscii() const { return m_ascii; }

private:
    QString m_folded;
    bool m_ascii = true;
};

// The first line of a text that holds the query, and where in that line.
struct LineMatch
{
    int lineNumber = 0; // from 0; lines end at LF, a CR before it is not part of the line
    QString line;
    qsizetype start = 0; // the match: characters [start, start + length) of line
    qsizetype length = 0;
    friend bool operator==(const LineMatch &, const LineMatch &) = default;
};

std::optional<LineMatch> matchText(QStringView text, const Query &query);

struct DayMatch
{
    QDate day;
    LineMatch match;
};

// The search over the note table. It keeps each note's search form from one search to the next
// and makes it again only for a note that has changed, so a search reads the notes and folds
// nothing when they hold no accents or other non-ASCII letters.
class NoteSearch
{
public:
    NoteSearch();

    // The days from first to last whose notes hold the query, in date order, appended to out.
    // Days outside the note table's range are skipped. A caller that must stay responsive
    // searches a year at a time.
    void searchDays(const notes::NoteTable &table, const Query &query, QDate first, QDate last,
        std::vector<DayMatch> &out);

    // Every day of the range.
    std::vector<DayMatch> searchAll(const notes::NoteTable &table, const Query &query);

    // Makes the search forms of the days from first to last ahead of a search, so that the
    // first search costs no more than the later ones.
    void prepareDays(const notes::NoteTable &table, QDate first, QDate last);

private:
    struct Entry
    {
        QString note; // shares the table's text: the same data means the same note
        QString folded; // the search form; empty for an ASCII note, searched as it is
        bool ascii = true;
    };
    const Entry &entry(int index, const QString &note);
    // Calls visit(index, date, note) for every day from first to last that has a note.
    template<typename Visit>
    static void forEachNote(const notes::NoteTable &table, QDate first, QDate last, Visit visit);

    std::vector<Entry> m_entries;
};

} // namespace find
