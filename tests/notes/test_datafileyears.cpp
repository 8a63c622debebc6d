// The data file cut down to some years or days: those days and the To Do list read from the cut
// exactly as from the whole file, whatever forms its lines take.
#include "notes/datafileyears.h"

#include <QLocale>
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

// The same for some days: theirs read as from the whole file, and no other day's note.
void expectSameDays(const QByteArray &file, const QList<QDate> &days)
{
    notes::NoteTable whole, cut;
    const notes::DataFileHeader all = notes::readDataFile(file, whole);
    const notes::DataFileHeader some = notes::readDataFile(notes::recordsOfDays(file, days), cut);
    EXPECT_EQ(some.toDo, all.toDo);
    EXPECT_EQ(some.geometry, all.geometry);
    for (QDate day(2001, 1, 1); day.year() < 2004; day = day.addDays(1))
        EXPECT_EQ(cut.note(day), days.contains(day) ? whole.note(day) : QString())
            << day.toString(Qt::ISODate).toStdString();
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
        expectSameDays(c.file, {QDate(2002, 9, 22), QDate(2002, 10, 1)});
        expectSameDays(c.file, {QDate(2002, 9, 23)});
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
    const QList<QDate> days = {QDate(2002, 10, 1), QDate(2001, 9, 22)};
    const QByteArray ofDays = notes::recordsOfDays(file, days);
    ASSERT_TRUE(ofDays.contains("Oct 1, 2002\r\nb\r\n") && !ofDays.contains("Sep 22, 2002"));
    for (const qsizetype size : {1, 2, 3, 5, 7, 16}) {
        notes::RecordCut cut = notes::RecordCut::ofYears({2002});
        notes::RecordCut dayCut = notes::RecordCut::ofDays(days);
        for (qsizetype at = 0; at < file.size(); at += size) {
            const QByteArrayView piece
                = QByteArrayView(file).sliced(at, std::min(size, file.size() - at));
            cut.add(piece);
            dayCut.add(piece);
        }
        EXPECT_EQ(cut.finish(), whole) << size;
        EXPECT_EQ(dayCut.finish(), ofDays) << size;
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
    // A day of the year that has no record, and no day at all: the head alone.
    EXPECT_EQ(notes::recordsOfDays(file, {QDate(2002, 9, 23)}), QByteArray("\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(notes::recordsOfDays(file, {}), QByteArray("\r\n\r\n\r\n\r\n"));
}

// A large file is read in parts at once, each cut on its own: the cut is that of the whole file,
// with records of every size, both line ends and marks that are no marker lines anywhere.
TEST(RecordsOfYears, ALargeFileCutsAsTheWholeFile)
{
    QByteArray file = "1\r\n2\r\n3\r\n4\r\nTo do\r\n";
    QList<QDate> days;
    quint32 seed = 1;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int k = 0; file.size() < 18 * 1024 * 1024; ++k) {
        const QByteArray end = k % 3 ? "\r\n" : "\n";
        const QDate day = QDate(1988, 1, 1).addDays(next() % 18000);
        if (k % 1000 == 999)
            days << day;
        file += "<b>>" + end + QLocale::c().toString(day, u"MMM d, yyyy").toLatin1() + end;
        file += QByteArray(qsizetype(next() % 5000), 'x') + " <b>>" + end + "<b>>x" + end;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.cal"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
    f.close();
    const notes::LoadResult ofYears
        = notes::loadDataFileCut(path, notes::RecordCut::ofYears({1990, 2030}));
    EXPECT_EQ(ofYears.status, notes::LoadStatus::Loaded);
    EXPECT_EQ(ofYears.bytes, notes::recordsOfYears(file, {1990, 2030}));
    EXPECT_GT(ofYears.bytes.size(), 100000);
    const QByteArray ofDays = notes::loadDataFileCut(path, notes::RecordCut::ofDays(days)).bytes;
    EXPECT_EQ(ofDays, notes::recordsOfDays(file, days));
    EXPECT_GE(ofDays.count("<b>>\r\n") + ofDays.count("<b>>\n"), days.size());
}

TEST(RecordsOfYears, LoadingSaysWhatLoadDataFileSays)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.cal"));
    EXPECT_EQ(notes::loadDataFileCut(missing, notes::RecordCut::ofYears({2002})).status,
        notes::LoadStatus::Missing);
    EXPECT_EQ(notes::loadDataFileCut(dir.path(), notes::RecordCut::ofYears({2002})).status,
        notes::LoadStatus::Unreadable);
    const QString withNul = dir.filePath(QStringLiteral("nul.cal"));
    QFile f(withNul);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\na\0b\r\n", 30));
    f.close();
    const notes::LoadResult nul
        = notes::loadDataFileCut(withNul, notes::RecordCut::ofDays({QDate(2002, 9, 22)}));
    EXPECT_EQ(nul.status, notes::LoadStatus::Unreadable);
    EXPECT_EQ(nul.error, notes::loadDataFile(withNul).error);
}

} // namespace
