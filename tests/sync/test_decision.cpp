// The per-item decisions of a sync, as tables of (last synced, here, folder).
#include "recovery/merge.h"
#include "sync/decision.h"

#include <gtest/gtest.h>

using namespace syncfolder;

namespace {

// A day without a file in the folder, as distinct from a file with an empty text.
const std::optional<QString> kNoFile = std::nullopt;

// The text expected when both sides are kept: the one from here first, the marker line, then the
// folder's, each on lines of its own.
QString both(const QString &mine, const QString &theirs)
{
    return mine + QStringLiteral("\r\n") + QString::fromUtf16(recovery::kAlsoWrittenLine)
        + QStringLiteral("\r\n") + theirs;
}

} // namespace

TEST(SyncDecision, Day)
{
    const QString a = QStringLiteral("walked"), b = QStringLiteral("walked far"),
                  c = QStringLiteral("ran");
    struct Case
    {
        // The inputs are synced, here and folder; the rest is the expected decision. An empty
        // synced text means that the day was never synced or that the state was lost.
        const char *what;
        QString synced, here;
        std::optional<QString> folder;
        QString text;
        bool changesHere, writesFolder, keptBoth;
    };
    // A changed text wins over an emptied or removed one. With "walked" synced, emptied here and
    // "walked far" in the folder, the folder's text returns; with the file gone and "walked far"
    // here, the file is written again. Only two differing texts, both unlike the synced one, are
    // joined, and then both sides change.
    const Case cases[] = {
        {"unchanged", a, a, a, a, false, false, false},
        {"changed here", a, b, a, b, false, true, false},
        {"changed elsewhere", a, a, b, b, true, false, false},
        {"both alike", a, b, b, b, false, false, false},
        {"both differently", a, b, c, both(b, c), true, true, true},
        {"emptied here", a, {}, a, {}, false, true, false},
        {"emptied here, changed elsewhere", a, {}, b, b, true, false, false},
        {"removed elsewhere, unchanged here", a, a, kNoFile, {}, true, false, false},
        {"removed elsewhere, changed here", a, b, kNoFile, b, false, true, false},
        {"new here", {}, a, kNoFile, a, false, true, false},
        {"new elsewhere (foreign or state lost)", {}, {}, a, a, true, false, false},
        {"state lost, texts alike", {}, a, a, a, false, false, false},
        {"state lost, texts differ", {}, a, c, both(a, c), true, true, true},
        {"state lost, no file: nothing removed", {}, a, kNoFile, a, false, true, false},
    };
    for (const Case &k : cases) {
        const DayDecision d = decideDay(k.synced, k.here, k.folder);
        EXPECT_EQ(d.text, k.text) << k.what;
        EXPECT_EQ(d.changesHere, k.changesHere) << k.what;
        EXPECT_EQ(d.writesFolder, k.writesFolder) << k.what;
        EXPECT_EQ(d.keptBoth, k.keptBoth) << k.what;
    }
}

// The synced text is found again by comparing its hash with those of the two texts at hand; an
// empty hash stands for an empty text.
TEST(SyncDecision, SyncedTextKnownByItsHash)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b");
    EXPECT_EQ(syncedText(textHash(a), a, b), a);
    EXPECT_EQ(syncedText(textHash(b), a, b), b);
    EXPECT_EQ(syncedText({}, a, b), QString());
    // Neither: the merge then sees both sides changed.
    const QString other = syncedText(textHash(QStringLiteral("c")), a, b);
    // What is returned for an unknown hash is left open. It only has to differ from both texts, so
    // that neither side passes for unchanged and gets overwritten.
    EXPECT_NE(other, a);
    EXPECT_NE(other, b);
    EXPECT_TRUE(decideDay(other, a, b).keptBoth);
}

TEST(SyncDecision, ToDo)
{
    // Builds the uid from the text and the repeat number, so the table can foretell the uid of
    // each new item, such as "own-Soap-0".
    const auto uid = [](const QString &text, int repeat) {
        return QStringLiteral("own-%1-%2").arg(text).arg(repeat);
    };
    // The last field says whether the item is completed. milk, milk2 and milkDone share the uid
    // u1: they are one item in three states.
    const ToDoItem milk{QStringLiteral("u1"), QStringLiteral("Milk"), false};
    const ToDoItem bread{QStringLiteral("u2"), QStringLiteral("Bread"), false};
    const ToDoItem milk2{QStringLiteral("u1"), QStringLiteral("Oat milk"), false};
    const ToDoItem milkDone{QStringLiteral("u1"), QStringLiteral("Milk"), true};
    const ToDoItem eggs{QStringLiteral("phone-7"), QStringLiteral("Eggs"), false};
    struct Case
    {
        const char *what;
        QList<ToDoItem> synced;
        // The list here is plain text, one item a line, and carries no uids; written and removed
        // hold the uids of the files concerned.
        QString here;
        QList<ToDoItem> folder;
        QString toDo;
        QStringList written, removed;
    };
    // As a line has no uid, editing "Milk" to "Oat milk" here counts as a new item plus the
    // removal of u1. An item completed elsewhere leaves the list, but its file is neither written
    // nor removed. With the state lost, lines are matched to files by text, so "Milk" is not
    // written twice. One file covers one line: of two "Milk" lines the second gets a file of its
    // own.
    const Case cases[] = {
        {"unchanged", {milk, bread}, "Milk\r\nBread", {milk, bread}, "Milk\r\nBread", {}, {}},
        {"added here", {milk}, "Milk\r\n\r\nSoap", {milk}, "Milk\r\n\r\nSoap", {"own-Soap-0"}, {}},
        {"removed here", {milk, bread}, "Bread", {milk, bread}, "Bread", {}, {"u1"}},
        {"changed here: a new item", {milk}, "Oat milk", {milk}, "Oat milk", {"own-Oat milk-0"},
            {"u1"}},
        {"changed elsewhere", {milk, bread}, "Milk\r\nBread", {milk2, bread}, "Oat milk\r\nBread",
            {}, {}},
        {"completed elsewhere", {milk, bread}, "Milk\r\nBread", {milkDone, bread}, "Bread", {}, {}},
        {"removed elsewhere", {milk, bread}, "Milk\r\nBread", {bread}, "Bread", {}, {}},
        {"added elsewhere", {milk}, "Milk", {milk, eggs}, "Milk\r\nEggs", {}, {}},
        {"removed here, changed elsewhere: back", {milk}, "", {milk2}, "Oat milk", {}, {}},
        {"state lost, alike by text", {}, "Milk", {milk}, "Milk", {}, {}},
        {"state lost, completed elsewhere stays out", {}, "Bread", {milkDone}, "Bread",
            {"own-Bread-0"}, {}},
        {"the same text twice", {milk}, "Milk\r\nMilk", {milk}, "Milk\r\nMilk", {"own-Milk-0"}, {}},
    };
    for (const Case &k : cases) {
        const ToDoDecision d = decideToDo(k.synced, k.here, k.folder, uid);
        EXPECT_EQ(d.toDo, k.toDo) << k.what;
        QStringList written;
        // Only the uids are compared, in order; the texts of the written items are not checked
        // here.
        for (const ToDoItem &item : d.write)
            written.append(item.uid);
        EXPECT_EQ(written, k.written) << k.what;
        EXPECT_EQ(d.remove, k.removed) << k.what;
    }
}
