// The printed month page on a recording page canvas: rows and first column, the frames of the first
// and last rows, the header and its shortened names, and the whole page with its title.
#include "platform/monthshape.h"
#include "printing/printmonth.h"
#include "printing/printpage.h"
#include "printing/recordingpagecanvas.h"

#include <QMap>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using printing::RecordingPageCanvas;
using Kind = RecordingPageCanvas::Op::Kind;

namespace {

constexpr float kLeft = 0.5f;
constexpr float kTop = 0.5f;
constexpr float kWidth = 10.0f;
constexpr float kHeight = 7.5f;

// A cell counted from 0, with row 0 just below the header. Looking up a day that is not in the map
// gives the -1 defaults, so a missing day cannot pass for the first cell.
struct Placed
{
    int column = -1;
    int row = -1;
};

class Month : public ::testing::Test
{
protected:
    // The header height is measured, since it depends on the font: a line of size 8 bold and a
    // quarter of it more. Page size and font have to match those the grid's header is drawn with,
    // or the row positions worked out from this height would be off.
    Month()
    {
        RecordingPageCanvas header;
        header.setPageSize(QSizeF(11, 8.5));
        header.setFontSize(8);
        header.setFontBold(true);
        m_headerHeight = 1.25f * float(header.lineHeight());
    }

    // Hands the outcome back unchecked, so that a test can look at a refusal. Tests that need a
    // page go through print(), which reports the reason when drawing fails.
    platform::Outcome tryPrint(QDate date, bool withNotes = true, float width = kWidth)
    {
        // A fresh page each time: the font left by the last page would show in the record.
        m_page.emplace();
        m_page->setPageSize(QSizeF(11, 8.5));
        return printing::drawMonthGrid(
            *m_page, m_notes, date, kLeft, kTop, width, kHeight, withNotes);
    }
    void print(QDate date, bool withNotes = true, float width = kWidth)
    {
        const platform::Outcome printed = tryPrint(date, withNotes, width);
        EXPECT_TRUE(printed) << printed.reason().toStdString();
    }

    // The rows share evenly what the header leaves of the height, so a month of 4 rows has taller
    // cells than one of 6.
    float rowHeight(int rows) const { return (kHeight - m_headerHeight) / float(rows); }

    // Where each day number was printed, as a cell of the grid.
    QMap<int, Placed> dayCells(int rows) const
    {
        QMap<int, Placed> cells;
        const float column = kWidth / 7;
        for (const auto &op : page().opsOf(Kind::Text)) {
            // Size 9 picks out the day numbers: the header names are size 8, the note text 6 or 4.
            // Blank texts are skipped because toInt() would turn them into day 0.
            if (op.font.size != 9 || op.text.trimmed().isEmpty())
                continue;
            const int day = op.text.trimmed().toInt();
            // A day printed twice would overwrite its first place in the map, and the number of
            // cells would still look right.
            EXPECT_FALSE(cells.contains(day)) << day;
            // Rounding x allows a number to start slightly to either side of its column's left
            // edge; rounding y down accepts any height within the row. With columns about 1.43
            // wide, x = 3.4 gives 2.9 / 1.43 = 2.03, which is column 2. The column comes from
            // kWidth, so pages printed at another width cannot be read this way.
            cells[day] = {int(std::lround((op.x - kLeft) / column)),
                int(std::floor((op.y - kTop - m_headerHeight) / rowHeight(rows)))};
        }
        return cells;
    }

    notes::NoteTable m_notes;
    // Holds the last page only. page() needs a print before it, and a test that compares two pages
    // must copy the first record before it prints the second.
    std::optional<RecordingPageCanvas> m_page;
    const RecordingPageCanvas &page() const { return *m_page; }
    float m_headerHeight = 0;
};

// A readable line per operation, to compare whole pages.
std::string described(const std::vector<RecordingPageCanvas::Op> &ops)
{
    QStringList out;
    for (const auto &op : ops) {
        QString line = QStringLiteral("%1 %2,%3 %4,%5")
                           .arg(int(op.kind))
                           .arg(op.x)
                           .arg(op.y)
                           .arg(op.x2)
                           .arg(op.y2);
        // Text and font are written out for these two kinds only; other operations are compared by
        // kind and coordinates. The brackets make blanks at either end of a text visible.
        if (op.kind == Kind::Text || op.kind == Kind::FontChange)
            line += QStringLiteral(" [%1] %2 %3%4%5")
                        .arg(op.text, op.font.name)
                        .arg(op.font.size)
                        .arg(op.font.bold ? QStringLiteral(" bold") : QString(),
                            op.font.italic ? QStringLiteral(" italic") : QString());
        out << line;
    }
    return out.join(u'\n').toStdString();
}

} // namespace

TEST_F(Month, RowsAndFirstColumnOfTheNamedMonths)
{
    struct Case
    {
        QDate date;
        int firstWeekday, dayCount, rowCount;
    };
    // Weekdays run from 1 for Sunday to 7 for Saturday. The rows follow from the blank cells
    // before day 1 plus the days: February 1998 has 0 + 28 = 28 cells and fills 4 rows exactly,
    // February 1999 has 1 + 28 = 29 and needs a fifth, March 2002 has 5 + 31 = 36 and needs a
    // sixth.
    const Case cases[] = {
        {QDate(1998, 2, 10), 1, 28, 4},
        {QDate(2002, 3, 1), 6, 31, 6},
        {QDate(2001, 9, 30), 7, 30, 6},
        {QDate(1998, 8, 8), 7, 31, 6},
        {QDate(2000, 2, 29), 3, 29, 5},
        {QDate(1999, 2, 1), 2, 28, 5},
        {QDate(2002, 9, 22), 1, 30, 5},
    };
    for (const Case &c : cases) {
        const QDate &date = c.date;
        const auto shape = platform::monthShape(date.year(), date.month());
        EXPECT_EQ(shape.firstWeekday, c.firstWeekday) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(shape.days, c.dayCount) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(shape.rows, c.rowCount) << c.date.toString(Qt::ISODate).toStdString();

        print(date);
        const auto cells = dayCells(c.rowCount);
        // Stops here if a day is missing, as the checks below look up every day from 1 to the
        // last.
        ASSERT_EQ(cells.size(), c.dayCount) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(cells[1].column, c.firstWeekday - 1)
            << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(cells[1].row, 0) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(cells[c.dayCount].row, c.rowCount - 1)
            << c.date.toString(Qt::ISODate).toStdString();
        // Each day is placed relative to the day before: one column to the right, or from column 6
        // to column 0 of the next row. With day 1 checked above, this fixes the whole month.
        for (int day = 2; day <= c.dayCount; ++day) {
            const Placed &before = cells[day - 1];
            const Placed expected = before.column == 6 ? Placed{0, before.row + 1}
                                                       : Placed{before.column + 1, before.row};
            EXPECT_EQ(cells[day].column, expected.column)
                << c.date.toString(Qt::ISODate).toStdString() << " day " << day;
            EXPECT_EQ(cells[day].row, expected.row)
                << c.date.toString(Qt::ISODate).toStdString() << " day " << day;
        }
    }
    // A default QDate is invalid, so the grid has to be refused with a reason.
    const platform::Outcome invalid = tryPrint(QDate());
    EXPECT_FALSE(invalid);
    EXPECT_EQ(invalid.reason(), u"not a date");
}

TEST_F(Month, FramesOfTheFirstAndLastRowComeFirst)
{
    for (const auto &[date, rows] : {std::pair{QDate(1998, 2, 1), 4}, {QDate(2002, 3, 1), 6}}) {
        print(date);
        const auto lines = page().opsOf(Kind::Line);
        const int days = date.daysInMonth();
        // Four lines for each of the 14 frames, seven in the first row and seven in the last, then
        // four for each day: 4 * (14 + 28) = 168 for February 1998. The assertion also keeps the
        // indexing below within the list.
        ASSERT_EQ(lines.size(), size_t(4 * (14 + days)))
            << date.toString(Qt::ISODate).toStdString();
        // The frames are border only: no text until the 56 lines of the 14 frames are drawn.
        int framesLines = 0;
        for (const auto &op : page().ops()) {
            if (framesLines == 56)
                break;
            // Checking starts with the first line, so text drawn before the frames is accepted.
            // Between the frames an empty text may occur, but no other.
            if (op.kind == Kind::Line)
                ++framesLines;
            else if (framesLines > 0) {
                EXPECT_FALSE(op.kind == Kind::Text && !op.text.isEmpty())
                    << date.toString(Qt::ISODate).toStdString();
            }
        }
        for (int cell = 0; cell < 14; ++cell) {
            const auto &top = lines[size_t(cell) * 4];
            const int column = cell % 7;
            const int row = cell < 7 ? 0 : rows - 1;
            EXPECT_FLOAT_EQ(top.x, kLeft + float(column) * (kWidth / 7))
                << date.toString(Qt::ISODate).toStdString() << cell;
            EXPECT_FLOAT_EQ(top.y, kTop + m_headerHeight + float(row) * rowHeight(rows))
                << date.toString(Qt::ISODate).toStdString() << cell;
            EXPECT_FLOAT_EQ(top.x2 - top.x, kWidth / 7)
                << date.toString(Qt::ISODate).toStdString() << cell;
        }
    }
}

TEST_F(Month, HeaderBoxesAndCentredFullNames)
{
    print(QDate(2002, 9, 22));
    const auto boxes = page().opsOf(Kind::Rect);
    ASSERT_EQ(boxes.size(), 7u);
    const float column = kWidth / 7;
    const QStringList names
        = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::vector<RecordingPageCanvas::Op> headerPrints;
    // The header names are the only texts of size 8, one for each box.
    for (const auto &op : page().opsOf(Kind::Text))
        if (op.font.size == 8)
            headerPrints.push_back(op);
    ASSERT_EQ(headerPrints.size(), 7u);

    // A second canvas with the header's page size and font gives the text widths, without adding
    // anything to the page under test.
    RecordingPageCanvas measure;
    measure.setPageSize(QSizeF(11, 8.5));
    measure.setFontSize(8);
    measure.setFontBold(true);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(boxes[i].x, kLeft + float(i) * column);
        EXPECT_FLOAT_EQ(boxes[i].x2, kLeft + float(i + 1) * column);
        EXPECT_FLOAT_EQ(boxes[i].y, kTop);
        EXPECT_FLOAT_EQ(boxes[i].y2, kTop + m_headerHeight);
        const auto &p = headerPrints[i];
        EXPECT_EQ(p.text, names[i]);
        EXPECT_EQ(p.font, (RecordingPageCanvas::Font{QStringLiteral("Arial"), 8, true, false}));
        // The middle of the text must be the middle of its column. For Wednesday, i = 3, that is
        // 0.5 + 3.5 * 10 / 7 = 5.5, the centre of the page.
        EXPECT_NEAR(
            p.x + measure.textWidth(names[i]) / 2, kLeft + (float(i) + 0.5f) * column, 1e-5);
        EXPECT_NEAR(p.y, kTop + m_headerHeight / 10, 1e-6); // (1.25 - 1) / 2 of a text height
    }
}

TEST_F(Month, HeaderNamesShortenAtExactWidths)
{
    RecordingPageCanvas header;
    header.setPageSize(QSizeF(11, 8.5));
    header.setFontSize(8);
    header.setFontBold(true);
    // These two widths are the limits. A column must be wider than the text, so one exactly as
    // wide as "Wednesday" already gets the three-letter names, and one exactly as wide as "Wed"
    // the single letters. The seven names change together, and the single letters stay however
    // narrow the column is.
    const float wednesday = float(header.textWidth(QStringLiteral("Wednesday")));
    const float wed = float(header.textWidth(QStringLiteral("Wed")));
    const float nudge = 1e-4f;
    const struct
    {
        float columnWidth;
        const char *expected;
    } cases[] = {
        {wednesday + nudge, "Sunday Monday Tuesday Wednesday Thursday Friday Saturday"},
        {wednesday, "Sun Mon Tue Wed Thu Fri Sat"},
        {wed + nudge, "Sun Mon Tue Wed Thu Fri Sat"},
        {wed, "S M T W T F S"},
        {wed / 2, "S M T W T F S"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(printing::weekdayHeaderNames(header, c.columnWidth).join(u' '), c.expected)
            << c.columnWidth;

    // The same through the page: a grid whose column is exactly as wide as "Wednesday".
    float width = wednesday * 7;
    // Multiplying by 7 and dividing again can miss the width by a rounding step, and then the case
    // of equal widths would not be tested. The loop moves to the neighbouring float, up or down,
    // until the division gives exactly the wanted width.
    for (int step = 0; step < 16 && width / 7 != wednesday; ++step)
        width = std::nextafter(width, width / 7 < wednesday ? 1e9f : 0.0f);
    ASSERT_EQ(width / 7, wednesday);
    print(QDate(2002, 9, 22), false, width);
    QStringList printed;
    for (const auto &op : page().opsOf(Kind::Text))
        if (op.font.size == 8)
            printed << op.text;
    EXPECT_EQ(printed.join(u' '), u"Sun Mon Tue Wed Thu Fri Sat");
}

TEST_F(Month, BlankCalendarIsTheSamePageWithoutNoteText)
{
    for (int day = 1; day <= 30; ++day)
        m_notes.setCell(9, day, 2002, QStringLiteral("Note of day %1\r\nsecond line").arg(day));
    // Drops what may differ between the two pages: the note text in sizes 6 and 4, and the font
    // changes that go with it. The texts that are kept still carry their own font, so a wrong font
    // on a day number is found.
    const auto withoutNoteText = [](const std::vector<RecordingPageCanvas::Op> &ops) {
        std::vector<RecordingPageCanvas::Op> kept;
        for (const auto &op : ops)
            if (op.kind != Kind::FontChange
                && !(op.kind == Kind::Text && (op.font.size == 6 || op.font.size == 4)))
                kept.push_back(op);
        return kept;
    };
    print(QDate(2002, 9, 22), true);
    // A copy, because the next print replaces the canvas. The check after it makes sure that notes
    // were printed at all; without it, two blank pages would compare equal.
    const auto withNotes = page().ops();
    EXPECT_TRUE(std::any_of(withNotes.begin(), withNotes.end(),
        [](const auto &op) { return op.text == u"Note of day 17"; }));
    print(QDate(2002, 9, 22), false);
    const auto blank = page().ops();
    EXPECT_TRUE(std::none_of(
        blank.begin(), blank.end(), [](const auto &op) { return op.text.contains(u"Note"); }));
    EXPECT_EQ(described(withoutNoteText(withNotes)), described(withoutNoteText(blank)));
}

TEST_F(Month, AnyDayOfTheMonthPrintsTheSamePage)
{
    m_notes.setCell(9, 22, 2002, QStringLiteral("Autumn begins"));
    print(QDate(2002, 9, 1));
    // Here the whole record counts, font changes and note text included.
    const auto first = described(page().ops());
    for (const QDate date : {QDate(2002, 9, 22), QDate(2002, 9, 30)}) {
        print(date);
        EXPECT_EQ(described(page().ops()), first) << date.toString(Qt::ISODate).toStdString();
    }
}

TEST(PrintedPage, SetUpTitleMonthAndEnd)
{
    notes::NoteTable notes;
    // No page size or font is set here: printCalendarPage() must do its own setup, which the next
    // checks read back.
    RecordingPageCanvas canvas;
    ASSERT_TRUE(printing::printCalendarPage(canvas, notes, QDate(2002, 9, 9), true));
    EXPECT_EQ(canvas.resolution(), 1200);
    EXPECT_EQ(canvas.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(canvas.pageWidth(), 11);
    EXPECT_EQ(canvas.pageHeight(), 8.5);

    const auto prints = canvas.opsOf(Kind::Text);
    ASSERT_FALSE(prints.empty());
    const auto &title = prints.front();
    EXPECT_EQ(title.text, u"September 2002");
    EXPECT_EQ(title.font, (RecordingPageCanvas::Font{QStringLiteral("Arial"), 11, true, true}));
    EXPECT_FLOAT_EQ(title.y, 0.25f);
    RecordingPageCanvas measure;
    measure.setPageSize(QSizeF(11, 8.5));
    measure.setFontSize(11);
    measure.setFontBold(true);
    measure.setFontItalic(true);
    // Centred means that the space on the left equals that on the right, so twice x plus the text
    // width gives the page width of 11.
    EXPECT_NEAR(title.x * 2 + measure.textWidth(title.text), 11.0, 1e-5);

    // The grid spans x 0.5 to 10.5 and y 0.5 to 8.0.
    double minX = 1e9, maxX = 0, minY = 1e9, maxY = 0;
    for (const auto &op : canvas.ops()) {
        if (op.kind != Kind::Line && op.kind != Kind::Rect)
            continue;
        minX = std::min({minX, op.x, op.x2});
        maxX = std::max({maxX, op.x, op.x2});
        minY = std::min({minY, op.y, op.y2});
        maxY = std::max({maxY, op.y, op.y2});
    }
    EXPECT_FLOAT_EQ(minX, 0.5f);
    EXPECT_FLOAT_EQ(maxX, 10.5f);
    EXPECT_FLOAT_EQ(minY, 0.5f);
    EXPECT_NEAR(maxY, 8.0, 1e-5);
    // Nothing may be drawn once the page is finished.
    EXPECT_EQ(canvas.ops().back().kind, Kind::Finished);
    EXPECT_EQ(printing::monthTitle(QDate(2002, 9, 22)), u"September 2002");
}
