// DiaryCounts: the cache of paragraphs and the repeated-text rule.
#include "diarycounts.h"

#include "wordcount.h"

#include <QHash>
#include <algorithm>
#include <unordered_map>

namespace statistics {

namespace {

std::size_t slotOf(int month, int day)
{
    return std::size_t((month - 1) * 31 + day - 1);
}

} // namespace

DiaryCounts::DiaryCounts()
    : m_entries(std::size_t(notes::firstDay().daysTo(notes::lastDay()) + 1))
{ }

DiaryCounts::Entry &DiaryCounts::entry(const notes::NoteTable &table, QDate day, bool words)
{
    Entry &e = m_entries[std::size_t(notes::firstDay().daysTo(day))];
    const QString &note = table.note(day);
    if (e.note.constData() != note.constData() || e.note.size() != note.size()) {
        e.note = note;
        e.paragraphs.clear();
        e.counted = false;
        for (QStringView line : QStringView(note).tokenize(u'\n')) {
            line = line.trimmed(); // the CR of CR LF too
            if (!line.isEmpty())
                e.paragraphs.push_back({qHash(line), -1});
        }
        m_repeated[slotOf(day.month(), day.day())].stale = true;
    }
    if (words && !e.counted) {
        std::size_t i = 0;
        for (QStringView line : QStringView(e.note).tokenize(u'\n')) {
            line = line.trimmed();
            if (!line.isEmpty())
                e.paragraphs[i++].words = countWords(line);
        }
        e.counted = true;
    }
    return e;
}

const std::vector<std::size_t> &DiaryCounts::repeatedOn(
    const notes::NoteTable &table, int month, int day)
{
    Repeated &r = m_repeated[slotOf(month, day)];
    std::vector<QDate> days;
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year) {
        if (QDate::isValid(year, month, day))
            days.push_back(QDate(year, month, day));
    }
    // Looking at each year's entry marks the slot stale if one of the notes changed.
    for (const QDate d : days)
        entry(table, d, false);
    if (!r.stale)
        return r.hashes;
    std::unordered_map<std::size_t, int> years;
    for (const QDate d : days) {
        std::vector<std::size_t> seen;
        for (const Paragraph &p : m_entries[std::size_t(notes::firstDay().daysTo(d))].paragraphs)
            seen.push_back(p.hash);
        // A paragraph twice in one note is still one year.
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        for (const std::size_t h : seen)
            ++years[h];
    }
    r.hashes.clear();
    for (const auto &[hash, count] : years) {
        if (count >= kRepeatedYears)
            r.hashes.push_back(hash);
    }
    std::sort(r.hashes.begin(), r.hashes.end());
    r.stale = false;
    return r.hashes;
}

void DiaryCounts::prepareYear(const notes::NoteTable &table, int year)
{
    if (year < notes::kFirstYear || year > notes::kLastYear)
        return;
    for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1))
        entry(table, d, true);
}

DayCount DiaryCounts::dayCount(const notes::NoteTable &table, QDate day, bool countRepeated)
{
    if (!notes::holdsDay(day))
        return {};
    const std::vector<std::size_t> *repeated
        = countRepeated ? nullptr : &repeatedOn(table, day.month(), day.day());
    const Entry &e = entry(table, day, true);
    DayCount count;
    for (const Paragraph &p : e.paragraphs) {
        if (repeated && std::binary_search(repeated->begin(), repeated->end(), p.hash))
            continue;
        count.words += p.words;
        count.written = true;
    }
    return count;
}

std::vector<DayCount> DiaryCounts::dayCounts(
    const notes::NoteTable &table, QDate first, QDate last, bool countRepeated)
{
    first = std::max(first, notes::firstDay());
    last = std::min(last, notes::lastDay());
    std::vector<DayCount> counts;
    if (first > last)
        return counts;
    counts.reserve(std::size_t(first.daysTo(last) + 1));
    for (QDate d = first; d <= last; d = d.addDays(1))
        counts.push_back(dayCount(table, d, countRepeated));
    return counts;
}

} // namespace statistics
