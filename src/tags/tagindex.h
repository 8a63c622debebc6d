// TagIndex: which days hold which tags, over the whole note table, kept current by reading
// again only the notes that changed.
#pragma once

#include "find/matcher.h"
#include "notes/notetable.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <set>
#include <vector>

namespace tags {

// A tag as the list shows it.
struct TagCount
{
    QString key; // as tags are compared (tagKey)
    QString shown; // as first written: its spelling on the earliest day that holds it
    int days = 0; // how many days hold it
    friend bool operator==(const TagCount &, const TagCount &) = default;
};

enum class TagOrder { ByCount, ByName };

class TagIndex
{
public:
    TagIndex();

    // Reads the notes of the days from first to last that changed since the index last read
    // them (every note, the first time). The index keeps each note it read, sharing the
    // table's text, so an unchanged note costs a comparison. A caller that must stay
    // responsive reads a year at a time.
    void update(const notes::NoteTable &table, QDate first, QDate last);
    // Every day of the table.
    void update(const notes::NoteTable &table);
    // One day: the cost of reading its note once.
    void updateDay(const notes::NoteTable &table, QDate day);

    // Every tag with the number of days that hold it: by count, the most used first, then by
    // name; or by name. Names are ordered by their keys.
    std::vector<TagCount> tags(const notes::NoteTable &table, TagOrder order) const;
    // The days that hold the tag of `key`, in date order.
    std::vector<QDate> days(const QString &key) const;
    int dayCount(const QString &key) const;
    // The keys of the tags that the day's note holds.
    const QStringList &tagsOf(QDate day) const;

private:
    static int slotOf(QDate day);
    static QDate dayOfSlot(int slot);
    void read(int slot, const QString &note);

    // Per day slot (year, month, day: date order), the note last read and its tags' keys.
    std::vector<QString> m_read;
    std::vector<QStringList> m_tagsOfDay;
    QHash<QString, std::set<int>> m_daysOfTag;
};

// The days that hold the tag of `key`, in date order, each with the first line that holds it.
std::vector<find::DayMatch> taggedDays(
    const notes::NoteTable &table, const TagIndex &index, const QString &key);

} // namespace tags
