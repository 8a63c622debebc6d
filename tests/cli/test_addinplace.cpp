// A day's note changed in place in the data file against the same change through the whole
// diary read and saved: the same bytes on disk, and the whole way for any file whose day's
// year or whose order of records is not as the writer writes them.
#include "cli/diary.h"
#include "notes/datafile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adds the same paragraph to one day of a sample diary by two routes and requires both files to
// match byte for byte. fixture() builds the sample with the program's own writer, and the test
// then spoils copies of those bytes in ways the writer would not produce. Each Case pairs such a
// file with a day and says whether the in-place route should accept it. The loop writes the file
// twice, sends each copy down its own route, compares them, and then runs both routes once more.
QByteArray fixture(bool geometry, bool toDo)
{
    calendar::Calendar diary;
    diary.setNote(QDate(2001, 3, 4), QStringLiteral("Spring\r\ncleaning"));
    diary.setNote(QDate(2002, 1, 5), QStringLiteral("Ski"));
    diary.setNote(QDate(2002, 6, 7), QStringLiteral("Café\r\n\r\nwith Anna"));
    diary.setNote(QDate(2002, 12, 30), QStringLiteral("Pack"));
    diary.setNote(QDate(2003, 2, 2), QStringLiteral("Last"));
    if (toDo)
        diary.setToDo(QStringLiteral("Buy milk\r\nCall Anna"));
    if (geometry)
        diary.setGeometry(notes::WindowGeometry{1335, 60, 9000, 7000.5f});
    return notes::writeDataFile(diary.notes(), diary.toDo(), diary.geometry());
}

struct Case
{
    const char *name;
    QByteArray file;
    QDate day;
    // True when changeDayInPlace() must make the change itself, false when it must return no
    // outcome and leave the file alone.
    bool inPlace;
};

// A file that cannot be opened reads as "(missing)", which tells it apart from the empty file that
// one of the cases uses.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The ASSERT macros need a function returning void, and a failed one leaves only this function,
// not the test. Opening for writing empties the file first, and leaving the scope closes it, so
// the bytes are there for the next reader.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ChangeDayInPlace, WritesWhatTheWholeSaveWrites)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The backups of the test's own.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toUtf8());

    const QByteArray plain = fixture(true, true);
    QByteArray lfDay = plain;
    // replace() changes nothing when its pattern is not found. The copy would then equal plain and
    // its cases, which expect a refusal, would fail, so these patterns must follow the texts in
    // fixture().
    lfDay.replace("Café\r\n\r\nwith", "Café\n\nwith");
    QByteArray twice = plain;
    twice.replace("<b>>\r\nDec 30", "<b>>\r\nJun 7, 2002\r\nAgain\r\n<b>>\r\nDec 30");
    QByteArray outOfOrder = plain;
    // Only the date changes; the record stays where the writer put the one of Mar 4.
    outOfOrder.replace("Mar 4, 2001", "Oct 4, 2001");
    QByteArray kept = plain;
    kept.replace("<b>>\r\nJan 5", "<b>>\r\nJan 5, 1985\r\nLong ago\r\n<b>>\r\nJan 5");
    QByteArray lastLineOpen = plain;
    // Takes off the final CR LF, so that a record appended right behind would begin on the last
    // note's own line.
    lastLineOpen.chop(2);
    const QByteArray sealed = "age-encryption.org/v1\n-> scrypt c2FsdA 18\nAAAA\n--- BBBB\n";
    const QList<Case> cases = {
        {"first of its year", plain, QDate(2002, 1, 5), true},
        {"in the middle", plain, QDate(2002, 6, 7), true},
        {"last of its year", plain, QDate(2002, 12, 30), true},
        {"first of the file", plain, QDate(2001, 3, 4), true},
        {"last of the file", plain, QDate(2003, 2, 2), true},
        {"absent, its year there", plain, QDate(2002, 3, 1), true},
        {"absent, before every record", plain, QDate(1990, 1, 1), true},
        {"absent, after every record", plain, QDate(2030, 12, 31), true},
        {"absent, the same day of another year there", plain, QDate(2005, 6, 7), true},
        {"no geometry", fixture(false, true), QDate(2002, 6, 7), true},
        {"no To Do lines", fixture(true, false), QDate(2002, 6, 7), true},
        {"neither", fixture(false, false), QDate(2002, 12, 30), true},
        {"absent with its year", plain, QDate(1999, 5, 5), true},
        {"absent in a file of no record", fixture(false, false).left(10), QDate(2002, 6, 7), true},
        {"records out of order", outOfOrder, QDate(2002, 6, 7), false},
        {"a record of a year outside the table", kept, QDate(2002, 6, 7), false},
        {"absent after a last line without its line end", lastLineOpen, QDate(2030, 12, 31), false},
        {"the day's record in LF", lfDay, QDate(2002, 6, 7), false},
        {"another day of its year in LF", lfDay, QDate(2002, 1, 5), false},
        {"the day twice", twice, QDate(2002, 6, 7), false},
        {"encrypted", sealed, QDate(2002, 6, 7), false},
        {"empty file", QByteArray(), QDate(2002, 6, 7), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString fast = home.filePath(QStringLiteral("fast.cal"));
        const QString whole = home.filePath(QStringLiteral("whole.cal"));
        // Both copies are written afresh for each case, so nothing an earlier case did carries
        // over.
        write(fast, c.file);
        write(whole, c.file);
        const auto added = [](const QString &note) { return cli::withParagraphs(note, {"Added"}); };
        const auto add
            = [&](calendar::Calendar &diary) { diary.setNote(c.day, added(diary.note(c.day))); };
        QStringList warnings;
        const std::optional<platform::Outcome> inPlace
            = cli::changeDayInPlace(fast, c.day, added, warnings);
        EXPECT_EQ(inPlace.has_value(), c.inPlace);
        if (inPlace) {
            EXPECT_TRUE(inPlace->ok()) << inPlace->reason().toStdString();
            EXPECT_TRUE(cli::changeDiary(whole, add, warnings).ok());
            EXPECT_EQ(read(fast), read(whole));
            // The window's geometry lines stay as they were, the whole way too.
            const auto geometryLines = [](const QByteArray &bytes) {
                // end moves just past each line end in turn: in a file that begins with four empty
                // lines it goes 2, 4, 6, 8, and the first 8 bytes are compared.
                qsizetype end = 0;
                for (int line = 0; line < 4 && end >= 0; ++line)
                    end = bytes.indexOf("\r\n", end) + 2;
                return bytes.left(end);
            };
            EXPECT_EQ(geometryLines(read(whole)), geometryLines(c.file));
        } else {
            EXPECT_EQ(read(fast), c.file) << "nothing written before the whole way";
        }
        // changeDiaryDay(), in place again or not, and the whole way: the same file.
        const platform::Outcome fastDone = cli::changeDiaryDay(fast, c.day, added, warnings);
        const platform::Outcome wholeDone = cli::changeDiary(whole, add, warnings);
        // Only agreement is asked for, not success, so a file that neither route can change still
        // passes as long as both copies stay equal.
        EXPECT_EQ(fastDone.ok(), wholeDone.ok());
        EXPECT_EQ(read(fast), read(whole));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'|').toStdString();
    }
}

} // namespace
