// The data file cut down to some years: the days of those years and the To Do list read from
// the cut exactly as from the whole file, whatever forms its lines take.
#include "notes/datafileyears.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *name;
    QByteArray file;
};

// Every day of 2002 and the To Do list, read from the cut and from the whole file.
void expectSameYear(const QByteArray &file, int year)
{
    notes::NoteTable whole, cut;
    const notes::DataFileHeader all = notes::readDataFile(file, whole);
    const notes::DataFileHeader some
        = notes::readDataFile(notes::recordsOfYears(file, {year}), cut);
    EXPECT_EQ(some.toDo, all.toDo);
    EXPECT_EQ(some.geometry, all.geometry);
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1))
        EXPECT_EQ(cut.note(day), whole.note(day)) << day.toString(Qt::ISODate).toStdString();
}

TEST(RecordsOfYears, TheYearReadsAsFromTheWholeFile)
{
    const Case cases[] = {
        {"the writer's form",
            "10\r\n20\r\n30\r\n40\r\nTo do\r\n<b>>\r\nSep 21, 2002\r\nA\r\n"
            "<b>>\r\nSep 22, 2003\r\nOther year\r\n<b>>\r\nSep 22, 2002\r\nB\r\n"},
        {"LF and mixed line ends",
            "\n\n\n\nTo do\n<b>>\nSep 22, 2002\r\nB\n<b>>\r\nOct 1, 2002\nC"},
        {"other forms of the date line",
            "\r\n\r\n\r\n\r\n<b>>\r\n  September 22 2002 \r\nB\r\n<b>>\r\nOct. 1,2002\r\nC\r\n"},
        {"two records of one day, another year between",
            "\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\nfirst\r\n<b>>\r\nSep 22, 1999\r\nx\r\n"
            "<b>>\r\nSep 22, 2002\r\nsecond\r\n"},
        {"marks that are no marker lines",
            "\r\n\r\n\r\n\r\nx <b>>\r\n<b>>\r\nSep 22, 2002\r\na <b>> b\r\n<b>>x\r\n<b>>\r\n"
            "Sep 23, 2002\r\nc\r\n"},
        {"a note line that names the year",
            "\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2001\r\n"
            "Sep 22, 2002\r\nin 2001\r\n<b>>\r\nSep 23, 2002\r\nd\r\n"},
        {"a marker without date line, at the end",
            "\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\ne\r\n<b>>"},
        {"no record at all", "\r\n\r\n\r\n\r\nOnly To Do\r\n"},
        {"Windows-1252", "\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\nCaf\xe9\r\n"},
        {"a byte order mark", "\xEF\xBB\xBF\r\n\r\n\r\n\r\nTo do\r\n<b>>\r\nSep 22, 2002\r\nf\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectSameYear(c.file, 2002);
    }
}

// The cut of a file that comes in pieces is that of the whole file, wherever the pieces end:
// inside a marker, between its CR and LF, inside a date line.
TEST(RecordsOfYears, PiecesCutAsTheWholeFile)
{
    const QByteArray file
        = "1\r\n2\r\n3\r\n4\r\nTo do <b>>\r\n<b>>\r\nSep 22, 2002\r\na <b>>\r\n<b>>x\r\n"
          "<b>>\nSep 22, 2001\n2002\n<b>>\r\n<b>>\r\nOct 1, 2002\r\nb\r\n<b>>\r\n"
          "Sep 22, 2003\r\nc\r\n<b>>\r\nSep 23, 2002\r\nd\r\n<b>>";
    const QByteArray whole = notes::recordsOfYears(file, {2002});
    ASSERT_TRUE(whole.contains("Oct 1, 2002\r\nb\r\n") && !whole.contains("2003"));
    for (const qsizetype size : {1, 2, 3, 5, 7, 16}) {
        notes::YearRecordCut cut({2002});
        for (qsizetype at = 0; at < file.size(); at += size)
            cut.add(QByteArrayView(file).sliced(at, std::min(size, file.size() - at)));
        EXPECT_EQ(cut.finish(), whole) << size;
    }
}

TEST(RecordsOfYears, LeavesOtherYearsOut)
{
    const QByteArray file
        = "\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2001\r\nold\r\n<b>>\r\nSep 22, 2002\r\n"
          "now\r\n<b>>\r\nJan 1, 2003\r\nnext\r\n";
    EXPECT_EQ(notes::recordsOfYears(file, {2002}),
        QByteArray("\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\nnow\r\n"));
    EXPECT_EQ(notes::recordsOfYears(file, {2002, 2003}),
        QByteArray(
            "\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\nnow\r\n<b>>\r\nJan 1, 2003\r\nnext\r\n"));
}

TEST(RecordsOfYears, LoadingSaysWhatLoadDataFileSays)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.cal"));
    EXPECT_EQ(notes::loadDataFileForYears(missing, {2002}).status, notes::LoadStatus::Missing);
    EXPECT_EQ(
        notes::loadDataFileForYears(dir.path(), {2002}).status, notes::LoadStatus::Unreadable);
    const QString withNul = dir.filePath(QStringLiteral("nul.cal"));
    QFile f(withNul);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\na\0b\r\n", 30));
    f.close();
    const notes::LoadResult nul = notes::loadDataFileForYears(withNul, {2002});
    EXPECT_EQ(nul.status, notes::LoadStatus::Unreadable);
    EXPECT_EQ(nul.error, notes::loadDataFile(withNul).error);
}

} // namespace
