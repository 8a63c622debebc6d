// The printer surface's text model: where printing leaves the position, how text is measured
// on the page scale, and a page written to PDF or withdrawn.
#include "platform/printersurface.h"
#include "platform/recordingsurface.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::RecordingSurface;

// Expected positions come from the surface's own textWidth() and textHeight(), so the test holds
// with whatever font is installed.
TEST(PrinterSurface, PrintingMovesTheCurrentPosition)
{
    RecordingSurface s;
    s.setScale(11, 8.5);
    s.setFontSize(11);
    s.setCurrentX(1.5);
    s.setCurrentY(2.0);
    s.print(QStringLiteral("Wed"));
    EXPECT_DOUBLE_EQ(s.currentX(), 1.5 + s.textWidth(QStringLiteral("Wed")));
    EXPECT_DOUBLE_EQ(s.currentY(), 2.0);
    s.printLine(QStringLiteral("nesday"));
    // Ending a line returns x to 0, not to the 1.5 where this line began.
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 2.0 + s.textHeight());
    s.printLine();
    EXPECT_DOUBLE_EQ(s.currentY(), 2.0 + 2 * s.textHeight());

    const auto prints = s.opsOf(RecordingSurface::Op::Kind::Print);
    // The printLine() without text is recorded as an operation too, hence three. The assert must
    // come before the indexing below.
    ASSERT_EQ(prints.size(), 3u);
    EXPECT_DOUBLE_EQ(prints[1].x, 1.5 + s.textWidth(QStringLiteral("Wed")));
    EXPECT_FALSE(prints[0].endsLine);
    EXPECT_TRUE(prints[1].endsLine);
    EXPECT_TRUE(prints[2].text.isEmpty());
}

TEST(PrinterSurface, MeasuresInPageUnitsWithBreaksAsWideAsSpaces)
{
    RecordingSurface s(QSizeF(11, 8.5));
    s.setScale(11, 8.5);
    s.setFontSize(12);
    // One unit is one inch here, and a 12-point line is a little over 1/6 inch.
    EXPECT_GT(s.textHeight(), 12.0 / 72);
    // With one unit to the inch, 12 points are 12/72 = 0.167 units, so the height has to lie
    // between 0.167 and 0.208.
    EXPECT_LT(s.textHeight(), 1.25 * 12.0 / 72);
    const double wide = s.textWidth(QStringLiteral("Wednesday"));
    // Twice as many units over the same page makes each unit half as large, so the same word
    // measures twice as many.
    s.setScale(22, 17);
    EXPECT_DOUBLE_EQ(s.textWidth(QStringLiteral("Wednesday")), 2 * wide);

    EXPECT_GT(s.textWidth(QStringLiteral("a\r\n")), s.textWidth(QStringLiteral("a")));
    // CR and LF each count as one space, so a line break is as wide as two.
    EXPECT_DOUBLE_EQ(s.textWidth(QStringLiteral("a\r\n")), s.textWidth(QStringLiteral("a  ")));
    s.setFontBold(true);
    // The scale is still 22 by 17 here, so the regular width to beat is 2 * wide.
    EXPECT_GT(s.textWidth(QStringLiteral("Wednesday")), 2 * wide);
}

TEST(PrinterSurface, PdfPageIsWrittenOnlyAtTheEnd)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        // The inner scope destroys the surface and then the printer before the file is read back
        // below.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        platform::QPrinterSurface surface(printer);
        surface.setOrientation(platform::PrinterSurface::Orientation::Landscape);
        surface.setScale(11, 8.5);
        surface.printLine(QStringLiteral("withdrawn"));
        surface.box(1, 1, 2, 2);
        surface.abortDoc();
        EXPECT_FALSE(QFile::exists(path));

        // The same surface has to start a new document after abortDoc(), with no further setup.
        surface.printLine(QStringLiteral("kept"));
        surface.endDoc();
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    }
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The line end in the pattern keeps the "/Type /Pages" node out of the count. A withdrawn page
    // that had been carried over would make it 2.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1) << "one page";
}

TEST(PrinterSurface, UnwritablePdfThrows)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // QTemporaryDir creates only its own folder, so the path leads through folders that do not
    // exist.
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/page.pdf")));
    platform::QPrinterSurface surface(printer);
    // Printing must not throw yet, as an exception here would fail the test: the error is expected
    // from endDoc().
    surface.printLine(QStringLiteral("x"));
    EXPECT_THROW(surface.endDoc(), platform::PrinterError);
}
