// The note table.
#include "notetable.h"

#include "platform/dates.h"

#include <QSet>

namespace notes {

NoteTable::NoteTable() = default;

bool NoteTable::inRange(int month, int day, int year)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= kDaySlots && year >= kFirstYear
        && year <= kLastYear;
}

int NoteTable::slot(int day, int year)
{
    // Years run fastest: September 22, 2002 gives 21 * 51 + 14 = 1085, and day 31 of 2038 gives
    // 1580, the last of 1581 slots.
    return (day - 1) * kYears + (year - kFirstYear);
}

const QString *NoteTable::cell(int month, int day, int year) const
{
    static const QString empty;
    if (!inRange(month, day, year))
        return nullptr;
    const std::vector<QString> &cells = m_months[month - 1];
    // A month not yet made reads as empty text, so nullptr means only an index out of range. The
    // shared empty string does not follow a later setCell().
    return cells.empty() ? &empty : &cells[slot(day, year)];
}

bool NoteTable::setCell(int month, int day, int year, const QString &text)
{
    if (!inRange(month, day, year))
        return false;
    std::vector<QString> &cells = m_months[month - 1];
    if (cells.empty()) {
        // Emptying a cell of an unmade month succeeds without allocating its 1581 strings.
        if (text.isEmpty())
            return true;
        cells.resize(kMonthSlots);
    }
    cells[slot(day, year)] = text;
    return true;
}

const QString &NoteTable::text(int month, int day, int year) const
{
    static const QString empty;
    const QString *t = cell(month, day, year);
    return t ? *t : empty;
}

std::optional<QDate> KeptRecord::day() const
{
    return platform::parseEnglishDate(dateLine);
}

qsizetype NoteTable::keptDayCount() const
{
    // Lines are compared as written, so "Jan 1, 1985" and "January 1, 1985" count as two.
    QSet<QString> days;
    for (const KeptRecord &record : m_kept)
        days.insert(record.dateLine);
    return days.size();
}

void NoteTable::clear()
{
    // Only the inner vectors are emptied; cell() and setCell() index the outer twelve unchecked.
    for (std::vector<QString> &cells : m_months)
        cells.clear();
    m_kept.clear();
}

} // namespace notes
