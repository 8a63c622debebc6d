// The tag index and the list made from it.
#include "tagindex.h"

#include "tagtext.h"

#include <algorithm>

namespace tags {

namespace {

// Indexes the tags of the notes in both directions: from a day's slot to its keys, and from a key
// to the set of its slots. update() compares each note with the one last read and passes those
// that differ to read(), which alone changes the index. The queries answer from the last update,
// so it must run first after a change. Every month takes kDaySlots slots whatever its length,
// which keeps slots in date order and lets the sorted sets give days in order too.
constexpr int kSlotsPerYear = 12 * notes::kDaySlots;

bool sameText(const QString &a, const QString &b)
{
    // A note that was not changed still shares its characters with the one read.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

// The stored notes start null, which equals an empty note, so the first update reads only the days
// that have text.
TagIndex::TagIndex()
    : m_read(std::size_t(notes::kCellCount))
    , m_tagsOfDay(std::size_t(notes::kCellCount))
{ }

// The day must lie within the table, since the result is used as an index unchecked. 3 February of
// the first year gives kDaySlots + 2.
int TagIndex::slotOf(QDate day)
{
    return (day.year() - notes::kFirstYear) * kSlotsPerYear + (day.month() - 1) * notes::kDaySlots
        + day.day() - 1;
}

// Undoes slotOf(): for slot kDaySlots + 2 the divisions give year 0, month 1 and day 2, counted
// from zero, so 3 February of the first year. Slots past a short month's end give an invalid date.
QDate TagIndex::dayOfSlot(int slot)
{
    return QDate(notes::kFirstYear + slot / kSlotsPerYear,
        slot % kSlotsPerYear / notes::kDaySlots + 1, slot % notes::kDaySlots + 1);
}

void TagIndex::read(int slot, const QString &note)
{
    QStringList &held = m_tagsOfDay[std::size_t(slot)];
    // Takes the day out of its old tags first. Each key is sure to be found, as both directions
    // are changed together here. A set left empty is erased, because tags() takes the first day of
    // every set.
    for (const QString &key : std::as_const(held)) {
        auto it = m_daysOfTag.find(key);
        it->erase(slot);
        if (it->empty())
            m_daysOfTag.erase(it);
    }
    held.clear();
    for (const TagSpan &span : findTags(note)) {
        const QString key = tagKey(QStringView(note).sliced(span.start, span.length));
        // A tag written twice in one note counts as one day.
        if (!held.contains(key)) {
            held.append(key);
            m_daysOfTag[key].insert(slot);
        }
    }
    m_read[std::size_t(slot)] = note;
}

void TagIndex::update(const notes::NoteTable &table, QDate first, QDate last)
{
    // Days outside the table are cut off; a range wholly outside leaves first after last, and
    // nothing is read.
    first = std::max(first, notes::firstDay());
    last = std::min(last, notes::lastDay());
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const int slot = slotOf(day);
        const QString &note = table.note(day);
        if (!sameText(m_read[std::size_t(slot)], note))
            read(slot, note);
    }
}

void TagIndex::update(const notes::NoteTable &table)
{
    update(table, notes::firstDay(), notes::lastDay());
}

void TagIndex::updateDay(const notes::NoteTable &table, QDate day)
{
    if (notes::holdsDay(day))
        update(table, day, day);
}

std::vector<TagCount> TagIndex::tags(const notes::NoteTable &table, TagOrder order) const
{
    std::vector<TagCount> list;
    list.reserve(std::size_t(m_daysOfTag.size()));
    for (auto it = m_daysOfTag.cbegin(); it != m_daysOfTag.cend(); ++it) {
        // The set is sorted, so its first slot is the earliest day.
        const QDate earliest = dayOfSlot(*it->begin());
        const auto line = taggedLine(table.note(earliest), it.key());
        // Falls back on the key when the note no longer holds the tag, as when it changed after
        // the last update.
        const QString shown = line ? line->line.sliced(line->start, line->length) : u'#' + it.key();
        list.push_back({it.key(), shown, int(it->size())});
    }
    std::sort(list.begin(), list.end(), [order](const TagCount &a, const TagCount &b) {
        if (order == TagOrder::ByCount && a.days != b.days)
            return a.days > b.days;
        // Keys are unique in the index, so equal counts still have a fixed order.
        return a.key < b.key;
    });
    return list;
}

std::vector<QDate> TagIndex::days(const QString &key) const
{
    std::vector<QDate> found;
    const auto it = m_daysOfTag.constFind(key);
    if (it == m_daysOfTag.cend())
        return found;
    found.reserve(it->size());
    for (const int slot : *it)
        found.push_back(dayOfSlot(slot));
    return found;
}

int TagIndex::dayCount(const QString &key) const
{
    const auto it = m_daysOfTag.constFind(key);
    return it == m_daysOfTag.cend() ? 0 : int(it->size());
}

// The list returned is the index's own and changes when the day is read again. A day outside the
// table gets a static empty list, as a reference needs something that lasts.
const QStringList &TagIndex::tagsOf(QDate day) const
{
    static const QStringList none;
    return notes::holdsDay(day) ? m_tagsOfDay[std::size_t(slotOf(day))] : none;
}

std::vector<find::DayMatch> taggedDays(
    const notes::NoteTable &table, const TagIndex &index, const QString &key)
{
    std::vector<find::DayMatch> found;
    // A day whose note has lost the tag since the last update gives no line and is left out.
    for (const QDate day : index.days(key))
        if (auto line = taggedLine(table.note(day), key))
            found.push_back({day, *line});
    return found;
}

} // namespace tags
