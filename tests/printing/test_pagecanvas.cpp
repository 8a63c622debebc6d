// The page canvas: where drawing leaves the cursor, how text is measured in page units, and a
// page written to PDF or discarded.
#include "printing/pagecanvas.h"
#include "printing/recordingpagecanvas.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using printing::RecordingPageCanvas;

// Checks on a recording canvas that drawn text moves the cursor by its measured width and that
// measurements follow the page size and font, then drives a real QPrinter in PDF mode. The
// recording tests set page size and font before they measure, since widths and line heights depend
// on both. The printer tests draw a page, end it by discarding or finishing it, and look at the
// file and the returned outcome.
TEST(PageCanvas, DrawingTextMovesTheCursor)
{
    RecordingPageCanvas s;
    s.setPageSize(QSizeF(11, 8.5));
    s.setFontSize(11);
    s.setCursorX(1.5);
    s.setCursorY(2.0);
    s.drawText(QStringLiteral("Wed"));
    EXPECT_DOUBLE_EQ(s.cursorX(), 1.5 + s.textWidth(QStringLiteral("Wed")));
    EXPECT_DOUBLE_EQ(s.cursorY(), 2.0);
    s.drawTextLine(QStringLiteral("nesday"));
    // The line end sends the cursor to 0, not back to the 1.5 where the line began.
    EXPECT_EQ(s.cursorX(), 0);
    EXPECT_DOUBLE_EQ(s.cursorY(), 2.0 + s.lineHeight());
    s.drawTextLine();
    EXPECT_DOUBLE_EQ(s.cursorY(), 2.0 + 2 * s.lineHeight());

    const auto prints = s.opsOf(RecordingPageCanvas::Op::Kind::Text);
    // The call without text is recorded too, as a Text operation with empty text, so three calls
    // give three operations.
    ASSERT_EQ(prints.size(), 3u);
    EXPECT_DOUBLE_EQ(prints[1].x, 1.5 + s.textWidth(QStringLiteral("Wed")));
    EXPECT_FALSE(prints[0].endsLine);
    EXPECT_TRUE(prints[1].endsLine);
    EXPECT_TRUE(prints[2].text.isEmpty());
}

TEST(PageCanvas, MeasuresInPageUnitsWithBreaksAsWideAsSpaces)
{
    RecordingPageCanvas s(QSizeF(11, 8.5));
    s.setPageSize(QSizeF(11, 8.5));
    s.setFontSize(12);
    // One unit is one inch here, and a 12-point line is a little over 1/6 inch.
    EXPECT_GT(s.lineHeight(), 12.0 / 72);
    EXPECT_LT(s.lineHeight(), 1.25 * 12.0 / 72);
    const double wide = s.textWidth(QStringLiteral("Wednesday"));
    s.setPageSize(QSizeF(22, 17));
    // Twice as many units now span the page, so the same text in an unchanged font must measure
    // twice as wide.
    EXPECT_DOUBLE_EQ(s.textWidth(QStringLiteral("Wednesday")), 2 * wide);

    EXPECT_GT(s.textWidth(QStringLiteral("a\r\n")), s.textWidth(QStringLiteral("a")));
    EXPECT_DOUBLE_EQ(s.textWidth(QStringLiteral("a\r\n")), s.textWidth(QStringLiteral("a  ")));
    s.setFontBold(true);
    // The page still has 22 units across, so the plain width to beat is 2 * wide.
    EXPECT_GT(s.textWidth(QStringLiteral("Wednesday")), 2 * wide);
}

TEST(PageCanvas, PdfPageIsWrittenOnlyAtTheEnd)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printing::PrinterPageCanvas canvas(printer);
        canvas.setOrientation(QPageLayout::Landscape);
        canvas.setPageSize(QSizeF(11, 8.5));
        canvas.drawTextLine(QStringLiteral("withdrawn"));
        canvas.drawRectOutline(1, 1, 2, 2);
        canvas.discardPage();
        EXPECT_FALSE(QFile::exists(path));

        canvas.drawTextLine(QStringLiteral("kept"));
        const platform::Outcome finished = canvas.finishPage();
        EXPECT_TRUE(finished) << finished.reason().toStdString();
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    }
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The line ending after /Page keeps the page tree's "/Type /Pages" from being counted. A count
    // of 1 also shows that the discarded drawing left no page of its own.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1) << "one page";
}

TEST(PageCanvas, UnwritablePdfFailsWithItsReason)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/page.pdf")));
    printing::PrinterPageCanvas canvas(printer);
    canvas.drawTextLine(QStringLiteral("x"));
    const platform::Outcome finished = canvas.finishPage();
    EXPECT_FALSE(finished);
    EXPECT_EQ(finished.reason(), u"the file cannot be created (No such file or directory)");
}
