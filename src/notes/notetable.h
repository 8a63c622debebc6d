// The note store: one plain text per month 1-12, day slot 1-31 and year 1988-2038.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace notes {

constexpr int kFirstYear = 1988;
constexpr int kLastYear = 2038;
constexpr int kYears = kLastYear - kFirstYear + 1;
constexpr int kDaySlots = 31;
constexpr int kCellCount = 12 * kDaySlots * kYears; // 18,972

// The first and the last day that the table holds a note for.
inline QDate firstDay()
{
    return QDate(kFirstYear, 1, 1);
}
inline QDate lastDay()
{
    return QDate(kLastYear, 12, 31);
}
// Whether the table holds a note for the day (false for an invalid date).
inline bool holdsDay(QDate day)
{
    return day.isValid() && day >= firstDay() && day <= lastDay();
}

// Index of a cell; 0 in any field lies outside the table.
struct CellIndex
{
    int month = 0;
    int day = 0;
    int year = 0;
    friend bool operator==(const CellIndex &, const CellIndex &) = default;
};

// A record of the data file that names no cell of the table: a year outside 1988-2038, or a
// date line that is no date ("Foo 3, 2002"). It is kept as it was read, so that a Save, written
// by this program or by a later one with a wider range, loses nothing.
struct KeptRecord
{
    QString dateLine;
    QStringList lines; // the note lines, none when the record ended after its date line
    friend bool operator==(const KeptRecord &, const KeptRecord &) = default;

    // The day that the date line names, when it is a real day ("Jan 1, 1985"); none for a
    // date line that is no date.
    std::optional<QDate> day() const;
    // The note lines joined by CR LF, as a note of the table is.
    QString note() const { return lines.join(QStringLiteral("\r\n")); }
};

// The note table. Every month has 31 day slots in every year, also for days that the month
// lacks. The empty text means no note; paragraphs are separated by CR LF.
class NoteTable
{
public:
    NoteTable();

    static bool inRange(int month, int day, int year);
    static bool inRange(const CellIndex &c) { return inRange(c.month, c.day, c.year); }

    // The cell's text, or nullptr when an index lies outside the table.
    const QString *cell(int month, int day, int year) const;
    const QString *cell(const CellIndex &c) const { return cell(c.month, c.day, c.year); }

    // Replaces the cell's text; false (and nothing changed) when an index lies outside.
    bool setCell(int month, int day, int year, const QString &text);
    bool setCell(const CellIndex &c, const QString &text)
    {
        return setCell(c.month, c.day, c.year, text);
    }

    // The cell's text, empty outside the table: for readers that treat both alike.
    const QString &text(int month, int day, int year) const;

    // The note of a day; empty for a day outside the range or an invalid date.
    const QString &note(QDate day) const { return text(day.month(), day.day(), day.year()); }
    // Replaces the note of a day; false (and nothing changed) for a day outside the range.
    bool setNote(QDate day, const QString &text)
    {
        return day.isValid() && setCell(day.month(), day.day(), day.year(), text);
    }

    // The records that name no cell, in the order of the file they came from; the writer puts
    // them after the records of the cells. No editing reaches them.
    const QList<KeptRecord> &keptRecords() const { return m_kept; }
    void setKeptRecords(QList<KeptRecord> kept) { m_kept = std::move(kept); }
    // How many days the kept records name: records of one date line count once.
    qsizetype keptDayCount() const;

    // Empties every cell and drops the kept records.
    void clear();

private:
    static int slot(int day, int year);
    static constexpr int kMonthSlots = kDaySlots * kYears;
    // A month's cells, day by day and in each day year by year, made when a note first goes
    // into the month: a table that holds a few days costs no more than they do, which a
    // look at one day from the command line needs.
    std::vector<std::vector<QString>> m_months = std::vector<std::vector<QString>>(12);
    QList<KeptRecord> m_kept;
};

} // namespace notes
