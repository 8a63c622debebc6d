// Renaming and removing a tag across every year of a full diary as one command of the undo
// stack: undo gives back the very bytes of the file, redo the bytes of the change.
#include "calendar/calendar.h"
#include "notes/datafile.h"
#include "tags/tagindex.h"
#include "tags/tagrewrite.h"
#include "undo/notechangecommand.h"

#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// A note on every day of the range; every tenth day tagged, a seventh of those with the
// tag's other spellings, some days with a tag that only looks like it.
void fillTaggedStore(calendar::Calendar &calendar)
{
    calendar.changeCells([](notes::NoteTable &table) {
        int n = 0;
        for (QDate day = notes::firstDay(); day <= notes::lastDay(); day = day.addDays(1), ++n) {
            QString note = QStringLiteral("Day %1 of the diary\r\nwalked to town").arg(n);
            if (n % 10 == 0)
                note += n % 70 == 0 ? QStringLiteral("\r\n#MIGRÀINE at noon")
                                    : QStringLiteral("\r\nbad #migraine, #migraines");
            if (n % 13 == 0)
                note += QStringLiteral(" x#migraine");
            table.setNote(day, note);
        }
    });
}

QByteArray fileOf(const calendar::Calendar &calendar)
{
    return notes::writeDataFile(calendar.notes(), calendar.toDo(), std::nullopt);
}

TEST(TagCommands, RenameAndRemoveAcrossEveryYearUndoToTheSameFile)
{
    calendar::Calendar calendar;
    fillTaggedStore(calendar);
    QUndoStack stack;
    tags::TagIndex index;
    index.update(calendar.notes());
    const std::vector<QDate> days = index.days(QStringLiteral("migraine"));
    ASSERT_EQ(days.size(), 1863u);
    EXPECT_EQ(days.front(), notes::firstDay());
    const QByteArray before = fileOf(calendar);

    stack.push(undo::recordChange(
        calendar, tags::renameCommandText("#MIGRÀINE"), [&](notes::NoteTable &table) {
            tags::renameInNotes(table, days, u"migraine", u"#headache");
        }).release());
    EXPECT_EQ(stack.undoText(), QStringLiteral("Rename Tag #MIGRÀINE"));
    index.update(calendar.notes());
    EXPECT_EQ(index.dayCount("migraine"), 0);
    EXPECT_EQ(index.days("headache"), days);
    EXPECT_EQ(index.dayCount("migraines"), int(days.size()) - int(days.size() + 6) / 7);
    EXPECT_EQ(calendar.note(QDate(2038, 12, 14)).section(u'\n', 2),
        QStringLiteral("bad #headache, #migraines"));
    const QByteArray renamed = fileOf(calendar);

    stack.undo();
    EXPECT_EQ(fileOf(calendar), before);
    stack.redo();
    EXPECT_EQ(fileOf(calendar), renamed);

    stack.push(undo::recordChange(
        calendar, tags::removeCommandText("#headache"), [&](notes::NoteTable &table) {
            tags::removeFromNotes(table, days, u"headache");
        }).release());
    EXPECT_EQ(calendar.note(notes::firstDay()),
        QStringLiteral("Day 0 of the diary\r\nwalked to town\r\nat noon x#migraine"));
    EXPECT_EQ(
        calendar.note(QDate(2038, 12, 14)).section(u'\n', 2), QStringLiteral("bad, #migraines"));
    stack.undo();
    EXPECT_EQ(fileOf(calendar), renamed);
    stack.undo();
    EXPECT_EQ(fileOf(calendar), before);
}

} // namespace
