// The printed year page: one landscape page with twelve months, every day's number and each
// month's days written on its text layer, and the colour marks filled as on the screen.
#include "pdftext.h"
#include "printing/printyear.h"
#include "printing/recordingpagecanvas.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using printing::RecordingPageCanvas;

TEST(PrintYear, OneLandscapePageOfTwelveMonthsInThePdf)
{
    if (!popplerInstalled())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("2004.pdf"));
    notes::NoteTable notes;
    printing::MonthlyDays days{};
    days[8] = 17;
    ASSERT_TRUE(printing::writeYearPdf(path, notes, 2004, days));

    EXPECT_EQ(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    const QStringList size = pdfInfo(path, QStringLiteral("Page size")).split(u' ');
    ASSERT_GE(size.size(), 3);
    EXPECT_GT(size[0].toDouble(), size[2].toDouble()) << "landscape";

    const QStringList words = pdfWords(path);
    EXPECT_EQ(words.count(QStringLiteral("2004")), 1);
    for (const char *month : {"January", "February", "March", "April", "May", "June", "July",
             "August", "September", "October", "November", "December"})
        EXPECT_EQ(words.count(QString::fromLatin1(month)), 1) << month;
    // Every day's number: 2004 is a leap year, so every month has a 29th.
    EXPECT_EQ(words.count(QStringLiteral("29")), 12);
    EXPECT_EQ(words.count(QStringLiteral("30")), 11);
    EXPECT_EQ(words.count(QStringLiteral("31")), 7);
    EXPECT_EQ(words.count(QStringLiteral("written")), 12);
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("17 days written")));
}

TEST(PrintYear, ColourMarksFilledAndNotesInBoldItalic)
{
    notes::NoteTable notes;
    notes.setCell(9, 3, 2002, QStringLiteral("Dentist !!!"));
    notes.setCell(9, 10, 2002, QStringLiteral("!!"));
    notes.setCell(10, 1, 2002, QStringLiteral("Holiday !!!!"));
    notes.setCell(9, 22, 2002, QStringLiteral("Autumn"));
    RecordingPageCanvas canvas;
    ASSERT_TRUE(printing::printYearPage(canvas, notes, 2002, {}));
    EXPECT_EQ(canvas.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(canvas.opsOf(RecordingPageCanvas::Op::Kind::Finished).size(), 1u);

    const auto fills = canvas.opsOf(RecordingPageCanvas::Op::Kind::Fill);
    ASSERT_EQ(fills.size(), 3u) << "the weekends stay white";
    EXPECT_EQ(fills[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(fills[1].colour, QColor(255, 255, 128));
    EXPECT_EQ(fills[2].colour, QColor(0, 128, 0));

    // The numbers in September: the 3rd inside its red fill, bold italic as the 22nd is; the
    // 4th without a note in the regular font.
    std::vector<RecordingPageCanvas::Op> september;
    bool inSeptember = false;
    for (const auto &op : canvas.opsOf(RecordingPageCanvas::Op::Kind::Text)) {
        if (op.text == u"September" || op.text == u"October")
            inSeptember = op.text == u"September";
        else if (inSeptember)
            september.push_back(op);
    }
    const auto number = [&](int day) {
        for (const auto &op : september) {
            if (op.text == QString::number(day))
                return op;
        }
        ADD_FAILURE() << "no " << day;
        return RecordingPageCanvas::Op{};
    };
    const auto third = number(3);
    EXPECT_TRUE(third.x > fills[0].x && third.x < fills[0].x2 && third.y > fills[0].y
        && third.y < fills[0].y2);
    EXPECT_TRUE(third.font.bold && third.font.italic);
    EXPECT_TRUE(number(22).font.bold && number(22).font.italic);
    EXPECT_FALSE(number(4).font.bold || number(4).font.italic);
}
