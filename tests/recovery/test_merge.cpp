// The three-way merge of two copies of the notes against the copy both started from.
#include "recovery/merge.h"

#include <gtest/gtest.h>

namespace {

using recovery::mergeText;

// Two sides that are both kept are joined by this marker on a line of its own. The expected texts
// below put the text from here before it and the text from there after it, so the order of the
// sides matters.
const QString kBetween = QStringLiteral("\r\n")
    + QString::fromUtf8("——— also written in another copy ———") + QStringLiteral("\r\n");

struct TextCase
{
    const char *what;
    QString base, mine, theirs, merged;
    // What mergeText should report through its last argument. It is true only where both sides
    // changed the base to different, non-empty texts; a removal against a change keeps the changed
    // text and reports false.
    bool keptBoth;
};

TEST(MergeText, EachCaseOfTwoSides)
{
    const QString a = QStringLiteral("Dentist 9:00");
    // Two lines against one line in the other texts, so that the case changed on both sides shows
    // whole texts being joined, not single lines.
    const QString b = QStringLiteral("Dentist 10:00\r\nBring the card");
    const QString c = QStringLiteral("Dentist moved to Friday");
    // Each row gives base, mine, theirs and the expected merge. A side equal to the base gives way
    // to the other, and equal sides are taken once. An empty text stands for a missing note, on
    // the base as well as on a side.
    const TextCase cases[] = {
        {"unchanged", a, a, a, a, false},
        {"changed here only", a, b, a, b, false},
        {"changed there only", a, a, c, c, false},
        {"changed alike on both", a, b, b, b, false},
        {"changed differently on both", a, b, c, b + kBetween + c, true},
        {"added here", {}, b, {}, b, false},
        {"added there", {}, {}, c, c, false},
        {"added alike on both", {}, b, b, b, false},
        {"added differently on both", {}, b, c, b + kBetween + c, true},
        {"removed here", a, {}, a, {}, false},
        {"removed there", a, a, {}, {}, false},
        {"removed on both", a, {}, {}, {}, false},
        {"removed here, changed there", a, {}, c, c, false},
        {"changed here, removed there", a, b, {}, b, false},
    };
    for (const TextCase &t : cases) {
        // Starts as the opposite of the expected answer, so a merge that leaves the flag unset
        // fails in the rows that expect false as well as in those that expect true.
        bool keptBoth = !t.keptBoth;
        EXPECT_EQ(mergeText(t.base, t.mine, t.theirs, &keptBoth), t.merged) << t.what;
        EXPECT_EQ(keptBoth, t.keptBoth) << t.what;
    }
}

QString note(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(MergeNotes, DayByDayWithTheDaysThatKeptBothInDateOrder)
{
    notes::NoteTable base, mine, theirs;
    // Takes year, month, day, while setCell takes month, day, year. A failed ASSERT_TRUE returns
    // from this lambda only; the test goes on with the failure recorded.
    const auto set = [](notes::NoteTable &t, int y, int m, int d, const char *text) {
        ASSERT_TRUE(t.setCell(m, d, y, note(text)));
    };
    // On every side: a day left alone, one changed here, one changed there.
    for (notes::NoteTable *t : {&base, &mine, &theirs}) {
        set(*t, 2002, 9, 22, "same everywhere");
        set(*t, 2002, 9, 23, "old");
        set(*t, 2002, 9, 24, "old");
        set(*t, 2030, 1, 5, "old");
        set(*t, 1990, 12, 1, "old");
        set(*t, 2002, 2, 30, "old"); // a slot of a day February lacks
    }
    set(mine, 2002, 9, 23, "mine");
    set(theirs, 2002, 9, 24, "theirs");
    // Changed on both: reported in date order, though the table runs month first.
    set(mine, 2030, 1, 5, "mine 2030");
    set(theirs, 2030, 1, 5, "theirs 2030");
    set(mine, 1990, 12, 1, "mine 1990");
    set(theirs, 1990, 12, 1, "theirs 1990");
    set(mine, 2002, 2, 30, "mine Feb 30");
    set(theirs, 2002, 2, 30, "theirs Feb 30");
    // Added on one side, and removed on the other.
    set(theirs, 2038, 12, 31, "new there");
    set(mine, 1988, 1, 1, "new here");
    set(mine, 2002, 9, 22, "");
    const QString toDo = QStringLiteral("milk");
    // Both sides keep the first line and add a different second one. The merge does not work line
    // by line, so the expected result holds "milk" twice, once in each whole text.
    const QString myToDo = QStringLiteral("milk\r\nbread");
    const QString theirToDo = QStringLiteral("milk\r\neggs");

    // Base, mine and theirs in this order, each pairing its table with its To Do text. Swapping
    // the last two would reverse the texts around the marker.
    const recovery::MergeResult r
        = recovery::mergeNotes({base, toDo}, {mine, myToDo}, {theirs, theirToDo});

    // Emptied here and unchanged there, so the removal wins over the old note.
    EXPECT_EQ(r.notes.text(9, 22, 2002), QString());
    EXPECT_EQ(r.notes.text(9, 23, 2002), note("mine"));
    EXPECT_EQ(r.notes.text(9, 24, 2002), note("theirs"));
    EXPECT_EQ(r.notes.text(12, 31, 2038), note("new there"));
    EXPECT_EQ(r.notes.text(1, 1, 1988), note("new here"));
    EXPECT_EQ(r.notes.text(1, 5, 2030), note("mine 2030") + kBetween + note("theirs 2030"));
    EXPECT_EQ(r.notes.text(2, 30, 2002), note("mine Feb 30") + kBetween + note("theirs Feb 30"));
    // Cells are written month, day, year but listed by year first: 1990, 2002, 2030. The table's
    // own order would give January 5, February 30, December 1. Days changed on one side only, such
    // as September 23, are not listed.
    const QList<notes::CellIndex> expected = {{12, 1, 1990}, {2, 30, 2002}, {1, 5, 2030}};
    EXPECT_EQ(r.keptBoth, expected);
    EXPECT_EQ(r.toDo, myToDo + kBetween + theirToDo);
    EXPECT_TRUE(r.toDoKeptBoth);
}

TEST(MergeNotes, EmptyBaseKeepsEverythingFromBothCopies)
{
    // Two copies that began as a new calendar, the file never read by the other.
    const notes::NoteTable base;
    // Against an empty base each note counts as added, so a day found in one copy is never taken
    // for a removal by the other.
    notes::NoteTable mine, theirs;
    mine.setCell(3, 1, 2020, note("here"));
    theirs.setCell(3, 2, 2020, note("there"));
    mine.setCell(3, 3, 2020, note("alike"));
    theirs.setCell(3, 3, 2020, note("alike"));
    mine.setCell(3, 4, 2020, note("here too"));
    theirs.setCell(3, 4, 2020, note("there too"));
    const QString empty;
    const QString theirToDo = QStringLiteral("call");

    const recovery::MergeResult r
        = recovery::mergeNotes({base, empty}, {mine, empty}, {theirs, theirToDo});

    EXPECT_EQ(r.notes.text(3, 1, 2020), note("here"));
    EXPECT_EQ(r.notes.text(3, 2, 2020), note("there"));
    EXPECT_EQ(r.notes.text(3, 3, 2020), note("alike"));
    EXPECT_EQ(r.notes.text(3, 4, 2020), note("here too") + kBetween + note("there too"));
    EXPECT_EQ(r.keptBoth, QList<notes::CellIndex>({{3, 4, 2020}}));
    EXPECT_EQ(r.toDo, theirToDo);
    EXPECT_FALSE(r.toDoKeptBoth);
}

TEST(MergeNotes, RecordsThatNameNoCellSurviveFromEitherCopy)
{
    using Kept = QList<notes::KeptRecord>;
    const notes::KeptRecord early{QStringLiteral("Jan 1, 1985"), {QStringLiteral("before")}};
    const notes::KeptRecord late{QStringLiteral("Jan 1, 2040"), {QStringLiteral("after")}};
    const notes::KeptRecord foo{QStringLiteral("Foo 3, 2002"), {}};
    const notes::KeptRecord recovered{QStringLiteral("Jan 2, 1985"), {QStringLiteral("mine")}};
    // A record missing there is dropped, but one missing here comes back from the other copy, so
    // the two sides are not treated alike. Equal records are counted: one in the base and there
    // but two here means one was added, and two remain. The order of the list is compared too.
    const struct
    {
        const char *what;
        Kept base, mine, theirs, merged;
    } cases[] = {
        {"unchanged", {early, late}, {early, late}, {early, late}, {early, late}},
        {"added there", {early}, {early}, {early, foo}, {early, foo}},
        {"removed there", {early, late}, {early, late}, {late}, {late}},
        // This side cannot delete one: a record missing here is taken from the other copy.
        {"missing here", {early, late}, {late}, {early, late}, {early, late}},
        {"added here", {early}, {early, recovered}, {early}, {early, recovered}},
        {"added alike on both", {}, {foo}, {foo}, {foo}},
        {"one of two alike added here", {foo}, {foo, foo}, {foo}, {foo, foo}},
    };
    for (const auto &c : cases) {
        notes::NoteTable base, mine, theirs;
        base.setKeptRecords(c.base);
        mine.setKeptRecords(c.mine);
        theirs.setKeptRecords(c.theirs);
        // The same empty To Do text on all three, so the kept records are all that differs.
        const QString toDo;
        const recovery::MergeResult r
            = recovery::mergeNotes({base, toDo}, {mine, toDo}, {theirs, toDo});
        EXPECT_EQ(r.notes.keptRecords(), c.merged) << c.what;
    }
}

} // namespace
