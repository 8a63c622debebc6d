// DiaryCounts: the cache of paragraphs and the repeated-text rule.
#include "diarycounts.h"

#include "notes/daywalk.h"
#include "wordcount.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace statistics {

namespace {

std::size_t slotOf(int month, int day)
{
    return std::size_t((month - 1) * 31 + day - 1);
}

// std::hash (MurmurHash on libstdc++) is about twice as fast as qHash on paragraphs, which every
// note of the diary is cut into when the overview first opens.
std::size_t hashOf(QStringView paragraph)
{
    return std::hash<std::u16string_view>{}(
        std::u16string_view(paragraph.utf16(), std::size_t(paragraph.size())));
}

// Calls visit(paragraph) for each paragraph of more than blanks, trimmed. indexOf() finds the
// line ends about twice as fast as tokenize() does.
template<typename Visit> void forEachParagraph(QStringView note, Visit visit)
{
    qsizetype from = 0;
    while (from < note.size()) {
        qsizetype end = note.indexOf(u'\n', from);
        if (end < 0)
            end = note.size();
        const QStringView line = note.sliced(from, end - from).trimmed(); // the CR of CR LF too
        if (!line.isEmpty())
            visit(line);
        from = end + 1;
    }
}

std::size_t indexOf(QDate day)
{
    return std::size_t(notes::firstDay().daysTo(day));
}

using notes::forEachDay;

} // namespace

DiaryCounts::DiaryCounts()
    : m_entries(indexOf(notes::lastDay()) + 1)
{ }

DiaryCounts::Entry &DiaryCounts::refresh(
    std::size_t index, const QString &note, int month, int day, bool words)
{
    Entry &e = m_entries[index];
    const bool changed = e.note.constData() != note.constData() || e.note.size() != note.size();
    if (!changed && (e.counted || !words))
        return e;
    if (changed)
        e.note = note;
    e.paragraphs.clear();
    forEachParagraph(e.note, [&](QStringView line) {
        e.paragraphs.push_back({hashOf(line), words ? countWords(line) : -1, 1});
    });
    // Kept by hash and each once, so that a day's years are found by merging.
    std::sort(e.paragraphs.begin(), e.paragraphs.end(),
        [](const Paragraph &a, const Paragraph &b) { return a.hash < b.hash; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < e.paragraphs.size(); ++i) {
        if (kept > 0 && e.paragraphs[kept - 1].hash == e.paragraphs[i].hash)
            ++e.paragraphs[kept - 1].times;
        else
            e.paragraphs[kept++] = e.paragraphs[i];
    }
    e.paragraphs.resize(kept);
    e.counted = words;
    if (changed)
        m_repeated[slotOf(month, day)].stale = true;
    return e;
}

void DiaryCounts::refreshRange(const notes::NoteTable &table, QDate first, QDate last, bool words)
{
    forEachDay(first, last, [&](std::size_t index, int y, int m, int d) {
        refresh(index, table.text(m, d, y), m, d, words);
    });
}

void DiaryCounts::refreshSlot(const notes::NoteTable &table, int month, int day)
{
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year) {
        if (QDate::isValid(year, month, day))
            refresh(
                indexOf(QDate(year, month, day)), table.text(month, day, year), month, day, false);
    }
}

const std::vector<std::size_t> &DiaryCounts::repeatedOn(int month, int day)
{
    Repeated &r = m_repeated[slotOf(month, day)];
    if (!r.stale)
        return r.hashes;
    // Each note holds a paragraph once: a run of one hash in all of them counts its years.
    std::vector<std::size_t> all;
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year) {
        if (!QDate::isValid(year, month, day))
            continue;
        for (const Paragraph &p : m_entries[indexOf(QDate(year, month, day))].paragraphs)
            all.push_back(p.hash);
    }
    std::sort(all.begin(), all.end());
    r.hashes.clear();
    for (std::size_t i = 0; i < all.size();) {
        std::size_t end = i + 1;
        while (end < all.size() && all[end] == all[i])
            ++end;
        if (end - i >= std::size_t(kRepeatedYears))
            r.hashes.push_back(all[i]);
        i = end;
    }
    std::sort(r.hashes.begin(), r.hashes.end());
    r.stale = false;
    return r.hashes;
}

DayCount DiaryCounts::countOf(const Entry &e, const std::vector<std::size_t> *repeated) const
{
    DayCount count;
    for (const Paragraph &p : e.paragraphs) {
        if (repeated && std::binary_search(repeated->begin(), repeated->end(), p.hash))
            continue;
        count.words += p.words * p.times;
        count.written = true;
    }
    return count;
}

void DiaryCounts::prepareMonth(const notes::NoteTable &table, int year, int month)
{
    if (year < notes::kFirstYear || year > notes::kLastYear || month < 1 || month > 12)
        return;
    const QDate first(year, month, 1);
    refreshRange(table, first, QDate(year, month, first.daysInMonth()), true);
}

void DiaryCounts::prepareRepeated(int month)
{
    if (month < 1 || month > 12)
        return;
    for (int day = 1; day <= QDate(2000, month, 1).daysInMonth(); ++day)
        repeatedOn(month, day);
}

DayCount DiaryCounts::dayCount(const notes::NoteTable &table, QDate day, bool countRepeated)
{
    if (!notes::holdsDay(day))
        return {};
    if (!countRepeated)
        refreshSlot(table, day.month(), day.day());
    const Entry &e = refresh(indexOf(day), table.note(day), day.month(), day.day(), true);
    return countOf(e, countRepeated ? nullptr : &repeatedOn(day.month(), day.day()));
}

std::vector<DayCount> DiaryCounts::dayCounts(
    const notes::NoteTable &table, QDate first, QDate last, bool countRepeated)
{
    std::vector<DayCount> counts;
    first = std::max(first, notes::firstDay());
    last = std::min(last, notes::lastDay());
    if (first > last)
        return counts;
    // Every other year's notes first: a change in one may make text of these days repeated.
    // The days counted are cut into paragraphs with their words at once.
    if (!countRepeated) {
        refreshRange(table, notes::firstDay(), first.addDays(-1), false);
        refreshRange(table, first, last, true);
        refreshRange(table, last.addDays(1), notes::lastDay(), false);
    }
    counts.reserve(std::size_t(first.daysTo(last) + 1));
    forEachDay(first, last, [&](std::size_t index, int y, int m, int d) {
        const Entry &e = refresh(index, table.text(m, d, y), m, d, true);
        counts.push_back(countOf(e, countRepeated ? nullptr : &repeatedOn(m, d)));
    });
    return counts;
}

} // namespace statistics
