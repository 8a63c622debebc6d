// The note table.
#include "notetable.h"

#include "platform/dates.h"

#include <QSet>

namespace notes {

NoteTable::NoteTable()
    : m_cells(kCellCount)
{ }

bool NoteTable::inRange(int month, int day, int year)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= kDaySlots && year >= kFirstYear
        && year <= kLastYear;
}

int NoteTable::slot(int month, int day, int year)
{
    return ((month - 1) * kDaySlots + (day - 1)) * kYears + (year - kFirstYear);
}

const QString *NoteTable::cell(int month, int day, int year) const
{
    return inRange(month, day, year) ? &m_cells[slot(month, day, year)] : nullptr;
}

bool NoteTable::setCell(int month, int day, int year, const QString &text)
{
    if (!inRange(month, day, year))
        return false;
    m_cells[slot(month, day, year)] = text;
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
    QSet<QString> days;
    for (const KeptRecord &record : m_kept)
        days.insert(record.dateLine);
    return days.size();
}

void NoteTable::clear()
{
    for (QString &c : m_cells)
        c.clear();
    m_kept.clear();
}

} // namespace notes
