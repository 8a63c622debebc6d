// The data file format: reader and writer over bytes, the text encoding and the number forms.
#include "notes/datafile.h"

#include <QStringDecoder>
#include <gtest/gtest.h>
#include <random>

using notes::NoteTable;

// Readable failure messages for texts.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The lines, each ended by CR LF, as the writer ends them.
QByteArray crLfLines(std::initializer_list<const char *> lines)
{
    // Each argument gets its own CR LF, an empty one included, so five empty strings give four
    // empty geometry lines and an empty To Do line. The conversion from a C string stops at a zero
    // byte, so a line cannot hold one.
    QByteArray bytes;
    for (const char *line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

// Every non-empty cell as "m/d/y=text", in storage order.
QStringList filledCells(const NoteTable &t)
{
    QStringList cells;
    // All 31 day slots are visited for each month, so a note stored under Feb 30 is listed too and
    // a note that lands in a wrong slot shows up in the comparison. The note text is the last
    // argument filled in, so a percent sign in it is not taken for a place marker.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
                if (const QString &s = t.text(m, d, y); !s.isEmpty())
                    cells << QStringLiteral("%1/%2/%3=%4").arg(m).arg(d).arg(y).arg(s);
    return cells;
}

// The four values become the first four lines in this order. Passing std::nullopt instead leaves
// those lines empty.
const notes::WindowGeometry kNormalWindow{1335, 870, 12000, 7000};

} // namespace

TEST(DataFileWriter, SingleTwoParagraphNoteGivesTheNineLineFile)
{
    NoteTable t;
    t.setCell(9, 22, 2002, QStringLiteral("Dentist at 10\r\nCall Anna"));
    const QByteArray bytes = notes::writeDataFile(t, QString(), kNormalWindow);
    // Four geometry lines, one empty To Do line, the marker, the date line and two note lines make
    // nine. The To Do line is written even when its text is empty, so the marker never moves up
    // into the header.
    EXPECT_EQ(bytes,
        crLfLines({"1335", "870", "12000", "7000", "", "<b>>", "Sep 22, 2002", "Dentist at 10",
            "Call Anna"}));

    NoteTable back;
    const notes::DataFileHeader h = notes::readDataFile(bytes, back);
    EXPECT_EQ(filledCells(back), filledCells(t));
    // An empty fifth line reads as a To Do text that is present but empty, unlike a file that ends
    // before line five, where the optional has no value. The check is an ASSERT because the next
    // line dereferences it.
    ASSERT_TRUE(h.toDo.has_value());
    EXPECT_EQ(*h.toDo, QString());
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(h.geometry[i].has_value()) << i;
    EXPECT_EQ(*h.geometry[0], 1335);
    EXPECT_EQ(*h.geometry[1], 870);
    EXPECT_EQ(*h.geometry[2], 12000);
    EXPECT_EQ(*h.geometry[3], 7000);
}

TEST(DataFileWriter, ToDoParagraphsAndTrailingLineBreakOccupyTheirLines)
{
    NoteTable t;
    // The break at the end of the text opens a second, empty line. That line gets its own CR LF in
    // the file, and the reader puts a break between the two lines again, so the note comes back
    // with exactly one break at its end.
    t.setCell(1, 5, 2000, QStringLiteral("ends in a break\r\n"));
    const QByteArray bytes
        = notes::writeDataFile(t, QStringLiteral("one\r\ntwo\r\nthree"), std::nullopt);
    // The maximized window's four empty lines, To Do on lines 5 to 7, the marker on line 8,
    // and the note's empty last line.
    EXPECT_EQ(bytes,
        crLfLines(
            {"", "", "", "", "one", "two", "three", "<b>>", "Jan 5, 2000", "ends in a break", ""}));

    NoteTable back;
    const notes::DataFileHeader h = notes::readDataFile(bytes, back);
    EXPECT_EQ(back.text(1, 5, 2000), QStringLiteral("ends in a break\r\n"));
    EXPECT_EQ(h.toDo, QStringLiteral("one\r\ntwo\r\nthree"));
    for (const auto &g : h.geometry)
        EXPECT_FALSE(g.has_value());
}

TEST(DataFileWriter, RecordsRunMonthThenDayThenYear)
{
    // The cells are filled out of order, so the sequence in the file can come only from the
    // writer.
    NoteTable t;
    t.setCell(1, 2, 1988, QStringLiteral("c"));
    t.setCell(1, 1, 1990, QStringLiteral("b"));
    t.setCell(1, 1, 1989, QStringLiteral("a"));
    t.setCell(12, 31, 2038, QStringLiteral("e"));
    t.setCell(2, 1, 1988, QStringLiteral("d"));
    const QByteArray bytes = notes::writeDataFile(t, QString(), std::nullopt);
    // The day outranks the year: Jan 1, 1990 comes before Jan 2, 1988, although it is the later
    // date. Code that needs the records by date has to sort them itself.
    EXPECT_EQ(bytes,
        crLfLines({"", "", "", "", "", "<b>>", "Jan 1, 1989", "a", "<b>>", "Jan 1, 1990", "b",
            "<b>>", "Jan 2, 1988", "c", "<b>>", "Feb 1, 1988", "d", "<b>>", "Dec 31, 2038", "e"}));
}

TEST(DataFileWriter, DayTheMonthLacksRoundTripsIntoItsCell)
{
    NoteTable t;
    // A cell is addressed by its month, day and year numbers, not by a real date. Turning these
    // into a calendar date would reject them or move them into March, and the note would be lost
    // or shown on another day.
    t.setCell(2, 30, 1999, QStringLiteral("annual event"));
    t.setCell(2, 29, 2001, QStringLiteral("not a leap year"));
    const QByteArray bytes = notes::writeDataFile(t, QString(), std::nullopt);
    EXPECT_TRUE(bytes.contains("\r\nFeb 30, 1999\r\nannual event\r\n"));
    NoteTable back;
    notes::readDataFile(bytes, back);
    EXPECT_EQ(filledCells(back), filledCells(t));
}

TEST(DataFileWriter, MarkerLinesInTextGetABlankSoTheyCannotCutRecords)
{
    NoteTable t;
    // Written unchanged, the first line would end the record and the second would be read as the
    // date of a new one, which would move "stays here" to Jan 1, 1990. With a blank added, the
    // line no longer equals the marker.
    t.setCell(3, 1, 2000, QStringLiteral("<b>>\r\nJan 1, 1990\r\nstays here\r\n<b>>"));
    t.setCell(3, 2, 2000, QStringLiteral("next day"));
    const QByteArray bytes = notes::writeDataFile(t, QStringLiteral("<b>>\r\nafter"), std::nullopt);
    EXPECT_EQ(bytes,
        crLfLines({"", "", "", "", "<b>> ", "after", "<b>>", "Mar 1, 2000", "<b>> ", "Jan 1, 1990",
            "stays here", "<b>> ", "<b>>", "Mar 2, 2000", "next day"}));
    NoteTable back;
    const notes::DataFileHeader h = notes::readDataFile(bytes, back);
    // The reader does not take the added blank away again, so these texts come back one character
    // longer per marker line. That is why the expected cells are spelled out here rather than
    // compared with those of the first table.
    EXPECT_EQ(h.toDo, QStringLiteral("<b>> \r\nafter"));
    EXPECT_EQ(filledCells(back),
        QStringList({QStringLiteral("3/1/2000=<b>> \r\nJan 1, 1990\r\nstays here\r\n<b>> "),
            QStringLiteral("3/2/2000=next day")}));
}

TEST(DataFileWriter, BareLineFeedsAreWrittenAsCrLf)
{
    NoteTable t;
    // The text splits at LF, with or without a CR before it, into "a", "b", "c\rd" and "e\r". The
    // last line is thus stored as "e\r\r\n", and the reader must remove just one CR before the LF
    // for the lone CR to survive.
    t.setCell(4, 4, 2004, QStringLiteral("a\nb\r\nc\rd\r\ne\r"));
    const QByteArray bytes = notes::writeDataFile(t, QStringLiteral("x\ny"), std::nullopt);
    // A lone CR is no line end for the reader, so it stays inside its line, also at the end.
    EXPECT_EQ(bytes,
        crLfLines({"", "", "", "", "x", "y", "<b>>", "Apr 4, 2004", "a", "b", "c\rd", "e\r"}));
    NoteTable back;
    notes::readDataFile(bytes, back);
    EXPECT_EQ(back.text(4, 4, 2004), QStringLiteral("a\r\nb\r\nc\rd\r\ne\r"));
}

TEST(DataFileWriter, NonLatinTextRoundTripsAsUtf8)
{
    const QString note = QStringLiteral("Ελληνικά και кириллица\r\n日本語のメモ 😀\r\nçé€");
    const QString toDo = QStringLiteral("Købe mælk\r\nשלום");
    NoteTable t;
    t.setCell(6, 15, 2020, note);
    const QByteArray bytes = notes::writeDataFile(t, toDo, kNormalWindow);
    // The note already uses CR LF between its lines, so its UTF-8 bytes must appear in the file as
    // one unbroken run.
    EXPECT_TRUE(bytes.contains(note.toUtf8()));
    NoteTable back;
    const notes::DataFileHeader h = notes::readDataFile(bytes, back);
    EXPECT_EQ(back.text(6, 15, 2020), note);
    EXPECT_EQ(h.toDo, toDo);
}

TEST(DataFileReader, ByteOrderMarkIsTextExceptAtTheStartOfTheFile)
{
    // Some editors put one before the first line; anywhere else U+FEFF is a character of a note.
    NoteTable t;
    // The mark and "first" are separate literals because a hex escape takes in all hex digits that
    // follow it: the "f" would otherwise become part of the last escape.
    const notes::DataFileHeader h = notes::readDataFile("\xEF\xBB\xBF"
            + crLfLines({"1335", "870", "12000", "7000", "\xEF\xBB\xBF<b>>", "<b>>", "Sep 22, 2002",
                "\xEF\xBB\xBF"
                "first",
                "\xEF\xBB\xBF"
                "second",
                "<b>>", "Sep 23, 2002", "\xEF\xBB\xBF"}),
        t);
    EXPECT_EQ(h.geometry[0], 1335);
    // With the mark in front, the fifth line is not the exact marker, so it is To Do text and the
    // next line starts the record.
    EXPECT_EQ(h.toDo, QStringLiteral("\uFEFF<b>>"));
    EXPECT_EQ(t.text(9, 22, 2002),
        QStringLiteral("\uFEFF"
                       "first\r\n\uFEFF"
                       "second"));
    // A note made of nothing but U+FEFF is still text: dropping it as empty would lose a character
    // on the next save.
    EXPECT_EQ(t.text(9, 23, 2002), QStringLiteral("\uFEFF"));

    // The writer must compare whole lines as the reader does. The To Do line with the mark in
    // front is no marker, so it gets no blank added.
    const QByteArray written = notes::writeDataFile(t, *h.toDo, kNormalWindow);
    EXPECT_TRUE(written.contains("\r\n\xEF\xBB\xBF<b>>\r\n<b>>\r\n")) << written.constData();
    NoteTable back;
    EXPECT_EQ(notes::readDataFile(written, back).toDo, h.toDo);
    EXPECT_EQ(filledCells(back), filledCells(t));
}

TEST(DataFileWriter, WritesEveryMonthsAbbreviation)
{
    const char *abbreviations[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        NoteTable t;
        t.setCell(month, 3, 2010, QStringLiteral("x"));
        // The line ends on both sides make this match a whole line, so a zero before the day or a
        // longer month name would fail.
        const QByteArray line = QByteArray("\r\n") + abbreviations[month - 1] + " 3, 2010\r\n";
        EXPECT_TRUE(notes::writeDataFile(t, QString(), std::nullopt).contains(line)) << month;
    }
}

TEST(DataFileReader, GeometryLinesAboveZeroApplyOneByOne)
{
    NoteTable t;
    // Each line is judged alone: "0" and "-15" are not above zero and give no value, the blank
    // before 240.5 is skipped, and "9000 twips" gives its leading 9000. A rejected line does not
    // affect its neighbours.
    const notes::DataFileHeader h
        = notes::readDataFile(crLfLines({"0", " 240.5", "-15", "9000 twips"}), t);
    EXPECT_FALSE(h.geometry[0].has_value());
    EXPECT_EQ(h.geometry[1], 240.5);
    EXPECT_FALSE(h.geometry[2].has_value());
    EXPECT_EQ(h.geometry[3], 9000);
    // Only the four geometry lines: no To Do text, no notes.
    EXPECT_FALSE(h.toDo.has_value());
    EXPECT_TRUE(filledCells(t).isEmpty());
}

TEST(DataFileReader, MarkerLookAlikesAreOrdinaryLines)
{
    NoteTable t;
    // A changed case, a blank before or after, or a tab after makes the line ordinary text, both
    // in To Do and inside a note. Trimming lines before the comparison would cut these texts into
    // records.
    const notes::DataFileHeader h
        = notes::readDataFile(crLfLines({"1", "2", "3", "4", "<B>>", " <b>>", "<b>> ", "<b>>",
                                  "Sep 22, 2002", "<B>>", " <b>>", "<b>> ", "<b>>\t"}),
            t);
    EXPECT_EQ(h.toDo, QStringLiteral("<B>>\r\n <b>>\r\n<b>> "));
    EXPECT_EQ(
        filledCells(t), QStringList(QStringLiteral("9/22/2002=<B>>\r\n <b>>\r\n<b>> \r\n<b>>\t")));
}

TEST(DataFileReader, MarkerAmongTheFirstFourLinesEndsTheHeader)
{
    NoteTable t;
    const notes::DataFileHeader h
        = notes::readDataFile(crLfLines({"100", "<b>>", "Sep 22, 2002", "300", "400"}), t);
    EXPECT_EQ(h.geometry[0], 100);
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(h.geometry[i].has_value()) << i;
    EXPECT_FALSE(h.toDo.has_value());
    EXPECT_EQ(filledCells(t), QStringList(QStringLiteral("9/22/2002=300\r\n400")));
}

TEST(DataFileReader, LineEndsOtherThanCrLfReadTheSame)
{
    const QByteArray crLf = crLfLines({"10", "20", "30", "40", "todo 1", "todo 2", "<b>>",
        "Sep 22, 2002", "line 1", "line 2", "<b>>", "Sep 23, 2002", "last"});
    NoteTable expected;
    const notes::DataFileHeader expectedHeader = notes::readDataFile(crLf, expected);
    // Without this check, a reader that found no notes at all would pass the loop below by
    // comparing empty lists.
    ASSERT_EQ(filledCells(expected).size(), 2);

    QByteArray lfOnly = crLf;
    lfOnly.replace("\r\n", "\n");
    QByteArray mixed = lfOnly;
    // Only these two lines get their CR back, so both kinds of line end occur in the header part
    // and in a note of the same file.
    mixed.replace("todo 1\n", "todo 1\r\n").replace("line 1\n", "line 1\r\n");
    // Chopping two bytes takes off the last CR LF, while the LF form in the list below needs only
    // one byte chopped. The last note line must be read even when no line end closes it.
    const QByteArray noFinalLineEnd = crLf.chopped(2);
    for (const QByteArray &bytes : {lfOnly, mixed, noFinalLineEnd, lfOnly.chopped(1)}) {
        NoteTable t;
        const notes::DataFileHeader h = notes::readDataFile(bytes, t);
        EXPECT_EQ(filledCells(t), filledCells(expected)) << bytes.constData();
        EXPECT_EQ(h.toDo, expectedHeader.toDo) << bytes.constData();
        EXPECT_EQ(h.geometry, expectedHeader.geometry) << bytes.constData();
    }
}

TEST(DataFileReader, DateLineNamingNoCellKeepsItsRecordApart)
{
    // "<b>> " is a date line too: only the exact marker starts a record.
    const char *noCell[] = {"Feb 30, 1987", "Jan 1, 2039", "Jan 0, 2000", "Jan 32, 2000",
        "not a date", "", "<b>> ", "Sep 22", "Jan 1, 12002"};
    // Feb 30, 1987 fails for its year, since Feb 30 of a year in range has a cell. "Jan 1, 12002"
    // must be refused as a whole, not cut down to a year that fits.
    for (const char *dateLine : noCell) {
        NoteTable t;
        // The record stands between two good ones, so its lines would show up in a neighbour if it
        // were dropped by its marker alone.
        notes::readDataFile(
            crLfLines({"", "", "", "", "", "<b>>", "Sep 21, 2002", "shown", "<b>>", dateLine,
                "kept 1", "", "kept 2", "<b>>", "Sep 23, 2002", "also shown"}),
            t);
        EXPECT_EQ(filledCells(t),
            QStringList(
                {QStringLiteral("9/21/2002=shown"), QStringLiteral("9/23/2002=also shown")}))
            << dateLine;
        // The date line is kept as its own text, not as a parsed date, and the empty line between
        // the two texts is kept too. Both are needed to write the record out again unchanged.
        const QList<notes::KeptRecord> expected{{QString::fromUtf8(dateLine),
            {QStringLiteral("kept 1"), QString(), QStringLiteral("kept 2")}}};
        EXPECT_EQ(t.keptRecords(), expected) << dateLine;
    }
}

TEST(DataFileWriter, KeptRecordsFollowTheShownOnesAsTheyWereRead)
{
    // Records the table cannot hold, between and around its own, in LF, CR LF and
    // Windows-1252, one of them twice, one without note lines and one with an empty one.
    const QByteArray file = QByteArray("1\r\n2\r\n3\r\n4\r\ntodo\r\n"
                                       "<b>>\nJan 1, 1985\nbefore\n"
                                       "<b>>\r\nSep 22, 2002\r\nshown\r\n"
                                       "<b>>\r\nFoo 3, 2002\r\nfoo \xe9\r\n\r\n"
                                       "<b>>\r\nDec 31, 2040\r\n"
                                       "<b>>\r\nJan 1, 1988\r\nfirst\r\n"
                                       "<b>>\r\nJan 1, 1985\r\nagain\r\n"
                                       "<b>>\r\nSep 0, 2002\r\n\r\n");
    NoteTable t;
    notes::readDataFile(file, t);
    // Five records are kept here, two of them under Jan 1, 1985, yet the expected count is 4: it
    // is not simply the number of kept records.
    EXPECT_EQ(t.keptDayCount(), 4);
    const QByteArray written = notes::writeDataFile(t, QStringLiteral("todo"), std::nullopt);
    // The table's own records come first in table order, so Jan 1, 1988 moves ahead of Sep 22. The
    // kept ones follow in file order, and the two for Jan 1, 1985 are not joined. Line ends become
    // CR LF and the byte E9 becomes the UTF-8 pair C3 A9. The geometry is empty because it comes
    // from the argument, not from the file read before.
    const QByteArray expected = "\r\n\r\n\r\n\r\ntodo\r\n"
                                "<b>>\r\nJan 1, 1988\r\nfirst\r\n"
                                "<b>>\r\nSep 22, 2002\r\nshown\r\n"
                                "<b>>\r\nJan 1, 1985\r\nbefore\r\n"
                                "<b>>\r\nFoo 3, 2002\r\nfoo \xc3\xa9\r\n\r\n"
                                "<b>>\r\nDec 31, 2040\r\n"
                                "<b>>\r\nJan 1, 1985\r\nagain\r\n"
                                "<b>>\r\nSep 0, 2002\r\n\r\n";
    EXPECT_EQ(written, expected);

    // What the program wrote reads back to the same records and writes the same bytes.
    NoteTable back;
    notes::readDataFile(written, back);
    EXPECT_EQ(back.keptRecords(), t.keptRecords());
    EXPECT_EQ(notes::writeDataFile(back, QStringLiteral("todo"), std::nullopt), written);
    std::string streamed;
    // Returning true asks the writer to go on. The pieces joined in call order must equal the
    // array that the other overload returns, kept records included.
    notes::writeDataFile(back, QStringLiteral("todo"), std::nullopt, [&](QByteArrayView piece) {
        streamed.append(piece.data(), size_t(piece.size()));
        return true;
    });
    EXPECT_EQ(QByteArray::fromStdString(streamed), written);
}

TEST(DataFileReader, CountsRecordsAndTellsWhetherTheHeadIsInTheWritersForm)
{
    const struct
    {
        QByteArray file;
        qsizetype records;
        bool inForm;
    } cases[] = {
        {"", 0, true},
        {crLfLines({"1335", "-60", "0", "7000", "todo"}), 0, true},
        {crLfLines({"", "", "", "", "", "<b>>", "Sep 22, 2002", "x"}), 1, true},
        // Records outside the range count; a date line that is no date does not.
        {crLfLines({"", "", "", "", "", "<b>>", "Jan 1, 2040", "<b>>", "Foo 3, 2002"}), 1, true},
        {"<!DOCTYPE html><html><body>Conflict</body></html>", 0, false},
        {crLfLines({"1335", "870", "<p>moved</p>", "7000", "<b>>", "Sep 22, 2002", "x"}), 1, false},
        // A record among the first lines ends the head: what follows is no geometry.
        {crLfLines({"1335", "<b>>", "Sep 22, 2002", "text"}), 1, true},
    };
    for (const auto &c : cases) {
        NoteTable t;
        const notes::DataFileHeader h = notes::readDataFile(c.file, t);
        EXPECT_EQ(h.records, c.records) << c.file.constData();
        EXPECT_EQ(h.geometryLinesInForm, c.inForm) << c.file.constData();
    }
}

TEST(DataFileReader, DateLinesInEitherMonthFormName)
{
    NoteTable t;
    // The full month name is accepted as well as the short one that the writer uses. Mar 3, 2003
    // has a date line but no note lines, so its cell stays empty.
    notes::readDataFile(crLfLines({"", "", "", "", "", "<b>>", "September 22, 2002", "full", "<b>>",
                            "Feb 29, 2000", "leap", "<b>>", "Mar 3, 2003"}),
        t);
    EXPECT_EQ(filledCells(t),
        QStringList({QStringLiteral("2/29/2000=leap"), QStringLiteral("9/22/2002=full")}));
}

TEST(DataFileReader, SecondRecordForADayIsAppended)
{
    NoteTable t;
    // The second record is joined to the first with a CR LF, even with another day's record
    // between them. The last two for the same day must not leave a stray break at the end of the
    // note.
    notes::readDataFile(crLfLines({"", "", "", "", "", "<b>>", "Sep 22, 2002", "first", "<b>>",
                            "Sep 21, 2002", "other", "<b>>", "Sep 22, 2002", "second a", "second b",
                            "<b>>", "Sep 22, 2002", "", "<b>>", "Sep 22, 2002"}),
        t);
    // The records with an empty note or none add nothing.
    EXPECT_EQ(filledCells(t),
        QStringList({QStringLiteral("9/21/2002=other"),
            QStringLiteral("9/22/2002=first\r\nsecond a\r\nsecond b")}));
}

TEST(DataFileReader, HundredThousandRecordsForOneDayJoinInTheirOrder)
{
    QByteArray bytes = crLfLines({"", "", "", "", ""});
    QStringList lines;
    // The condition holds for 0, 1000 and so on up to 99000, which gives 100 records for the other
    // day. Its expected text is therefore 100 copies of "other", less the last line break.
    for (int i = 0; i < 100000; ++i) {
        bytes += "<b>>\r\nSep 22, 2002\r\nrecord " + QByteArray::number(i) + "\r\n";
        lines << QStringLiteral("record %1").arg(i);
        if (i % 1000 == 0) // a record of another day between them
            bytes += "<b>>\r\nSep 21, 2002\r\nother\r\n";
    }
    NoteTable t;
    notes::readDataFile(bytes, t);
    EXPECT_EQ(t.text(9, 22, 2002), lines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(t.text(9, 21, 2002), QStringLiteral("other\r\n").repeated(100).chopped(2));
}

TEST(DataFileReader, EmptyFileGivesNothing)
{
    NoteTable t;
    // No bytes means no fifth line, so To Do has no value at all. A caller can tell this from a
    // file whose To Do text is empty.
    const notes::DataFileHeader h = notes::readDataFile(QByteArray(), t);
    EXPECT_FALSE(h.toDo.has_value());
    for (const auto &g : h.geometry)
        EXPECT_FALSE(g.has_value());
    EXPECT_TRUE(filledCells(t).isEmpty());
}

TEST(DataFileEncoding, Windows1252FileReadsItsAccentsAndEuro)
{
    NoteTable t;
    // The bytes 80, 93, 94 and 85 are control characters in Latin-1 but the euro sign, the curly
    // quotes and the ellipsis in Windows-1252, so a Latin-1 decoder would fail here while still
    // reading the accents.
    const notes::DataFileHeader h
        = notes::readDataFile(crLfLines({"", "", "", "", "Caf\xe9 cr\xe8me", "<b>>", "Sep 22, 2002",
                                  "\x80 5 na\xefve \x93quoted\x94 \x85", "M\xfcller \xdf"}),
            t);
    EXPECT_EQ(h.toDo, QStringLiteral("Café crème"));
    EXPECT_EQ(t.text(9, 22, 2002), QStringLiteral("€ 5 naïve “quoted” …\r\nMüller ß"));
}

TEST(DataFileEncoding, EachLineIsUtf8WhenValidAndWindows1252Otherwise)
{
    // A file in UTF-8 with one Latin-1 byte in one note: that line alone reads as Windows-1252.
    NoteTable t;
    const notes::DataFileHeader h = notes::readDataFile(
        crLfLines({"", "", "", "",
            "Zo\xC3\xAB\xE2\x80\x99s caf\xC3\xA9 \xE2\x80\x94 \xE6\x97\xA5\xE6\x9C\xAC", "caf\xE9",
            "<b>>", "Sep 22, 2002", "\xE2\x82\xAC 5", "na\xEFve \x80 5", "\xC3\xBC", "<b>>",
            "Sep 23, 2002", "\xC3\xA9t\xC3\xA9"}),
        t);
    EXPECT_EQ(h.toDo, QStringLiteral("Zoë’s café — 日本\r\ncafé"));
    // The euro sign is three bytes on the first line and the single byte 80 on the second. A
    // choice made once for the file or the record would garble one of them.
    EXPECT_EQ(t.text(9, 22, 2002), QStringLiteral("€ 5\r\nnaïve € 5\r\nü"));
    EXPECT_EQ(t.text(9, 23, 2002), QStringLiteral("été"));
    // Bare LF line ends split the same lines.
    NoteTable lf;
    notes::readDataFile("\n\n\n\n\n<b>>\nSep 22, 2002\n\xC3\xBC\n\xFC\n", lf);
    EXPECT_EQ(lf.text(9, 22, 2002), QStringLiteral("ü\r\nü"));
}

TEST(DataFileEncoding, EveryByteDecodesAsWindows1252)
{
    QStringDecoder reference("windows-1252");
    // Whether a decoder exists for this name depends on how Qt was built, so a missing one skips
    // the test rather than failing it.
    if (!reference.isValid())
        GTEST_SKIP() << "Qt has no Windows-1252 codec here to compare with";
    QByteArray all;
    // The line feed is among these bytes and ends a line for the decoder. The bytes before it are
    // plain ASCII, the same in both encodings, so the whole result can still be compared at once.
    for (int b = 1; b < 256; ++b)
        all += char(b);
    all += '\xff'; // a lone 0xFF keeps the bytes from being valid UTF-8
    EXPECT_EQ(notes::decodeDataFileText(all), reference.decode(all));
}

TEST(DataFileEncoding, ValidUtf8IsTakenAsUtf8)
{
    const struct
    {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"plain ascii", QStringLiteral("plain ascii")},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", QStringLiteral("café € 😀")},
        // Cut off in the middle of a sequence, or overlong: not UTF-8.
        {"caf\xc3", QStringLiteral("cafÃ")},
        {"\xc0\xaf", QStringLiteral("À¯")},
        // An encoded surrogate is not UTF-8; a byte order mark is no part of the text.
        {"\xed\xa0\x80", QStringLiteral("í\u00a0€")},
        {"\xef\xbb\xbf<b>>", QStringLiteral("<b>>")},
    };
    // One bad sequence sends the whole line to Windows-1252: ED A0 80 would encode a surrogate, so
    // it becomes three separate characters. The bytes are reported in hex because they need not be
    // printable.
    for (const auto &c : cases)
        EXPECT_EQ(notes::decodeDataFileText(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST(DataFileEncoding, AgreesWithQtOnWhatIsUtf8)
{
    // Short random byte strings, rich in lead and continuation bytes, decoded as Qt's strict
    // UTF-8 decoder and its Windows-1252 codec would.
    QStringDecoder cp1252("windows-1252");
    if (!cp1252.isValid())
        GTEST_SKIP() << "Qt has no Windows-1252 codec here to compare with";
    // The fixed seed, and the remainder instead of a library distribution, give the same strings
    // on each run, so a failure can be repeated.
    std::mt19937 random(20020922);
    const unsigned char pool[] = {'a', '\n', 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
        0xDF, 0xE0, 0xE1, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF, 0xBB};
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes;
        // The length runs from 0 to 8 bytes, enough for two whole four-byte sequences as well as
        // ones cut short.
        for (int n = int(random() % 9); n > 0; --n)
            bytes += char(pool[random() % std::size(pool)]);
        // Each line is decided on its own, after the file's byte order mark.
        QStringList expected;
        // One mark is taken off at the start of the file. ConvertInitialBom then makes Qt keep a
        // further one, or one that starts a later line, as U+FEFF.
        const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
        for (const QByteArray &line : text.split('\n')) {
            // Stateless makes a sequence cut off at the end of the line an error at once.
            // Otherwise the decoder would hold the bytes back for a next call and report nothing
            // wrong.
            QStringDecoder utf8(QStringConverter::Utf8,
                QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
            expected << utf8.decode(line);
            // The error flag is set by decoding, so it can be asked only after the text has been
            // appended. The fallback then replaces the whole line, not just its bad bytes.
            if (utf8.hasError())
                expected.last() = cp1252.decode(line);
        }
        ASSERT_EQ(notes::decodeDataFileText(bytes), expected.join(u'\n'))
            << bytes.toHex().constData();
    }
}

TEST(GeometryNumber, GeneralFormOfASingle)
{
    const struct
    {
        float value;
        const char *text;
    } cases[] = {
        {1335, "1335"},
        {-60, "-60"},
        {1234.5f, "1234.5"},
        {0, "0"},
        {-0.0f, "0"},
        {0.25f, "0.25"},
        {12000, "12000"},
        {1234.567f, "1234.567"},
        {9999999, "9999999"},
        {-15360.75f, "-15360.75"},
    };
    // A single keeps about seven significant digits: 1234.567f is really near 1234.5670166, and
    // printing it at double precision would show the extra digits. Negative zero must lose its
    // sign, and 9999999 must not turn to exponent form.
    for (const auto &c : cases)
        EXPECT_EQ(notes::formatGeometryNumber(c.value), QLatin1String(c.text)) << c.text;
}

TEST(GeometryNumber, LeadingNumberOfALine)
{
    const struct
    {
        const char16_t *line;
        double value;
    } cases[] = {
        {u"1335", 1335},
        {u"  42", 42},
        {u"\t7", 7},
        {u"-60", -60},
        {u"+5", 5},
        {u"1234.5", 1234.5},
        {u".5", 0.5},
        {u"12abc", 12},
        {u"1E3", 1000},
        {u"2.5e-1", 0.25},
        {u"1D2", 100},
        {u"3e", 3},
        {u"4e+x", 4},
        {u"", 0},
        {u"abc", 0},
        {u"-", 0},
        {u".", 0},
        {u"1e999", 0},
        {u"\u00a01", 0},
    };
    // Reading stops where the number stops: "3e" has no exponent digits and gives 3, while "1D2"
    // takes D as an exponent sign and gives 100. Lines without a number give 0, as does 1e999,
    // which is too large for a double. The geometry lines treat 0 as no value.
    for (const auto &c : cases)
        EXPECT_EQ(notes::leadingNumber(c.line), c.value)
            << QString::fromUtf16(c.line).toStdString();
}

namespace {

// A note on every day slot of ten years, and one note longer than a whole piece of output.
NoteTable manyNotesAndOneHuge()
{
    NoteTable t;
    // Ten years of 12 times 31 slots give 3720 notes. The text is repeated before its numbers are
    // filled in, and each arg call replaces its marker in all four copies.
    for (int y = 1990; y < 2000; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d)
                t.setCell(m, d, y,
                    QStringLiteral("Note of %1/%2/%3\r\nsecond line ü ")
                        .repeated(4)
                        .arg(m)
                        .arg(d)
                        .arg(y));
    // Fifteen characters repeated 30000 times make one line of 450000 characters.
    t.setCell(6, 15, 2010, QStringLiteral("long paragraph ").repeated(30000));
    return t;
}

} // namespace

TEST(DataFileWriter, PiecesJoinIntoTheFileThatReadsBackWhole)
{
    const NoteTable t = manyNotesAndOneHuge();
    QList<QByteArray> pieces;
    const bool done = notes::writeDataFile(
        t, QStringLiteral("todo"), kNormalWindow, [&pieces](QByteArrayView piece) {
            // The view does not own its bytes, so they are copied before the callback returns.
            pieces << piece.toByteArray();
            return true;
        });
    ASSERT_TRUE(done);
    // More than two pieces show that the output really is handed over in parts, so the comparison
    // of the joined bytes also covers the places where one piece ends and the next begins.
    EXPECT_GT(pieces.size(), 2);
    const QByteArray joined = pieces.join();
    EXPECT_EQ(joined, notes::writeDataFile(t, QStringLiteral("todo"), kNormalWindow));

    NoteTable back;
    const notes::DataFileHeader h = notes::readDataFile(joined, back);
    EXPECT_EQ(h.toDo, QStringLiteral("todo"));
    EXPECT_EQ(filledCells(back), filledCells(t));
}

TEST(DataFileWriter, SinkThatRefusesStopsTheWriting)
{
    // The table has to fill several pieces: with a single one, the sink would be called once
    // whether or not the writer obeyed its answer.
    const NoteTable t = manyNotesAndOneHuge();
    int calls = 0;
    const bool done = notes::writeDataFile(t, QString(), std::nullopt, [&calls](QByteArrayView) {
        ++calls;
        return false;
    });
    EXPECT_FALSE(done);
    // After the first refusal there must be no further call, not even one to hand over what is
    // left, and the writer passes the refusal on as its own result.
    EXPECT_EQ(calls, 1);
}
