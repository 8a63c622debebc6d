// On This Day.
#include "onthisday.h"

namespace find {

// Collects one month and day across the calendar's years and cuts a note down to its first lines
// with text. An invalid date gives an empty list.
std::vector<QDate> onThisDay(const notes::NoteTable &table, QDate selected)
{
    std::vector<QDate> days;
    if (!selected.isValid())
        return days;
    for (int y = notes::kLastYear; y >= notes::kFirstYear; --y) {
        // February 29 drops out here in common years, so the date built below is valid.
        if (y == selected.year() || !QDate::isValid(y, selected.month(), selected.day()))
            continue;
        const QDate day(y, selected.month(), selected.day());
        if (!table.note(day).trimmed().isEmpty())
            days.push_back(day);
    }
    return days;
}

QString firstLines(QStringView note, int count)
{
    QStringList lines;
    for (const QStringView line : note.tokenize(u'\n')) {
        // Tested before a line is taken, so a count of 0 gives an empty string.
        if (lines.size() == count)
            break;
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed.toString();
    }
    return lines.join(QStringLiteral(" / "));
}

} // namespace find
