// The narrow door between the sync and the iCalendar files of its folder: the engine asks for
// a day's or an item's file and for what a file holds, and knows no iCalendar itself, so that
// the window reaches the iCalendar library only once a folder is set.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace syncfolder {

// One entry of a file of the folder.
struct FolderEntry
{
    enum class Kind { Day, ToDo };
    Kind kind = Kind::Day;
    QString uid;
    QDate day; // of a Day
    QString text; // the day's note, or the item's text
    bool done = false; // of a To Do item: completed or cancelled
};

class ItemFormat
{
public:
    virtual ~ItemFormat() = default;
    // The stable uid of the day's entry, and of a To Do item (`repeat` counts the items of the
    // same text before it).
    virtual QString dayUid(QDate day) const = 0;
    virtual QString toDoUid(const QString &text, int repeat) const = 0;
    // The file of one day's note, and of one To Do item, under that uid.
    virtual QByteArray dayFile(const QString &uid, QDate day, const QString &note) const = 0;
    virtual QByteArray toDoFile(const QString &uid, const QString &text) const = 0;
    // What the file holds of notes and To Do items; nothing for a file that holds neither or
    // cannot be read (an event, another program's file).
    virtual std::vector<FolderEntry> read(const QByteArray &file) const = 0;
};

} // namespace syncfolder
