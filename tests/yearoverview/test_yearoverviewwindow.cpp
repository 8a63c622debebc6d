// The year overview window on a calendar of its own: the cells' colours, fonts, word bars and
// today's frame read from the picture, the keys across months and years, the following of the
// calendar, the repeated-text choice, the marked days, and the tables a screen reader reads.
#include "../printing/pdftext.h"
#include "calendar/calendar.h"
#include "grid/monthdrawing.h"
#include "grid/monthgridaccessible.h"
#include "platform/clock.h"
#include "platform/showndates.h"
#include "platform/twips.h"
#include "support/modaldriver.h"
#include "yearoverview/smallmonth.h"
#include "yearoverview/yearoverviewwindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace yearoverview;

namespace {

// Opens the year overview on a calendar held by the fixture and checks it mostly through the
// picture each month has drawn. Tests write their notes, call open(), and then read single pixels
// at places worked out with the month grid's own geometry, or compare a piece of the picture with
// a cell drawn by the grid's code. Other tests send keys and clicks, read the labels with the
// figures, query the accessible tables and save a PDF. Today is fixed to September 24, 2002 for
// each test, because the frame around it is part of the picture.
class YearOverviewWindowTest : public ::testing::Test
{
protected:
    // Done once before the first test, so that the months answer as tables when their accessible
    // interfaces are asked for.
    static void SetUpTestSuite() { grid::installMonthGridAccessibility(); }
    void SetUp() override { platform::setToday(QDate(2002, 9, 24)); }
    // Replaces the fixed day, so that it does not carry over into tests that run later in the same
    // program.
    void TearDown() override { platform::setToday(QDate()); }

    YearOverviewWindow &open(QDate selected)
    {
        // Weeks start on Sunday here, and rectOf() has to assume the same or the pixels would be
        // read from the wrong cells.
        window = std::make_unique<YearOverviewWindow>(calendar, counts, Qt::Sunday);
        window->setSelectedDate(selected);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Brings all twelve pictures up to date, so that a test can read them straight after
        // opening.
        for (int m = 1; m <= 12; ++m)
            window->month(m)->redraw();
        return *window;
    }

    grid::CellRect rectOf(QDate day) const
    {
        SmallMonth *m = window->month(day.month());
        // The number of rows depends on the month and sets the height of its cells, so the shape
        // is worked out for each day's own month. The result is in twips; the callers turn it into
        // pixels.
        const auto shape = grid::monthShapeOnGrid(day.year(), day.month(), Qt::Sunday);
        return grid::cellRect(
            grid::gridMetricsOf(*m, shape.rows), grid::cellOfDay(shape.firstWeekday, day.day()));
    }

    // The pixel at a fraction of the cell's width and height.
    QColor pixel(QDate day, double x, double y) const
    {
        const grid::CellRect r = rectOf(day);
        return window->month(day.month())
            ->image()
            .pixelColor(
                platform::pixelsX(r.left + r.width * x), platform::pixelsY(r.top + r.height * y));
    }

    // A pixel of the cell's bar, the given share of its width along, 3 pixels above its foot.
    QColor barPixel(QDate day, double along) const
    {
        // The bar's span leaves out 2 pixels at either side. In a cell 44 pixels wide it is 40
        // long, so a share of 0.1 reads 6 pixels from the cell's left edge.
        const grid::CellRect r = rectOf(day);
        return window->month(day.month())
            ->image()
            .pixelColor(
                platform::pixelsX(r.left) + 2 + int((platform::pixelsX(r.width) - 4) * along),
                platform::pixelsY(r.top + r.height) - 3);
    }

    // The top of the cell, where its number stands, against the grid's own drawing of the day.
    bool numberDrawnAs(QDate day, grid::CellStyle style, bool bold) const
    {
        SmallMonth *m = window->month(day.month());
        // A blank canvas as large as the month, on which only this day is drawn, at the same
        // place. Equal size and place let both pictures be cut with one rectangle.
        grid::RetainedCanvas reference;
        reference.resize(m->size());
        const grid::CellRect r = rectOf(day);
        grid::drawDayCell(reference, r.left, r.top, r.width, r.height, day.day(), style, bold);
        // The strip starts 3 pixels in and ends 7 before the right edge. That leaves out today's
        // frame on the left and the mark of a marked day in the right corner, so only number, fill
        // and font are compared.
        const QRect top(platform::pixelsX(r.left) + 3, platform::pixelsY(r.top) + 3,
            platform::pixelsX(r.width) - 10, platform::pixelsY(m->lineHeightInTwips()) - 3);
        return m->image().copy(top) == reference.image().copy(top);
    }

    // Calendar and counts are declared before the window and so outlive it; the window is built on
    // both.
    calendar::Calendar calendar;
    statistics::DiaryCounts counts;
    std::unique_ptr<YearOverviewWindow> window;
};

QString words(int count)
{
    QStringList w;
    for (int i = 0; i < count; ++i)
        w << QStringLiteral("word");
    // Joined by single blanks, so the text has exactly the given number of words.
    return w.join(u' ');
}

} // namespace

TEST_F(YearOverviewWindowTest, CellsDrawnAsTheMonthGridDrawsThem)
{
    // Three exclamation marks make a day red, four green and two pale yellow, wherever they stand
    // in the note.
    calendar.setNote(QDate(2002, 9, 3), QStringLiteral("Dentist !!!"));
    calendar.setNote(QDate(2002, 10, 1), QStringLiteral("!!!! Holiday"));
    calendar.setNote(QDate(2002, 9, 11), QStringLiteral("!!"));
    open(QDate(2002, 9, 22));
    // Passing a palette colour through rgb() brings it to the 8 bits per channel of a picture's
    // pixel; otherwise two equal-looking colours might not compare equal.
    const QColor base = window->palette().color(QPalette::Base).rgb();
    const struct
    {
        QDate day;
        QColor fill;
        grid::CellStyle style;
        bool bold;
    } cases[] = {
        {QDate(2002, 9, 3), QColor(255, 0, 0), grid::CellStyle::Red, true},
        {QDate(2002, 10, 1), QColor(0, 128, 0), grid::CellStyle::Green, true},
        {QDate(2002, 9, 11), QColor(255, 255, 128), grid::CellStyle::PaleYellow, true},
        {QDate(2002, 9, 7), QColor(255, 255, 128), grid::CellStyle::PaleYellow, false},
        {QDate(2002, 9, 10), base, grid::CellStyle::Plain, false},
        {QDate(2002, 9, 22), QColor(0, 0, 0), grid::CellStyle::Selected, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(pixel(c.day, 0.8, 0.6), c.fill);
        EXPECT_TRUE(numberDrawnAs(c.day, c.style, c.bold));
        // Without this check the one before would prove nothing about the font if bold and normal
        // came out alike.
        EXPECT_FALSE(numberDrawnAs(c.day, c.style, !c.bold)) << "the other font looks different";
    }
    // Today is framed in the colour of its number; the day after is not.
    const QColor text = window->palette().color(QPalette::Text).rgb();
    // The cell's outer line is the same on both days, so the frame has to be looked for inside it,
    // 2 pixels in.
    EXPECT_EQ(pixel(QDate(2002, 9, 24), 0, 0.5).rgb(), pixel(QDate(2002, 9, 25), 0, 0.5).rgb());
    const auto insideLeftEdge = [&](QDate day) {
        const grid::CellRect r = rectOf(day);
        return window->month(9)->image().pixelColor(
            platform::pixelsX(r.left) + 2, platform::pixelsY(r.top + r.height * 0.75));
    };
    EXPECT_EQ(insideLeftEdge(QDate(2002, 9, 24)), text);
    EXPECT_EQ(insideLeftEdge(QDate(2002, 9, 25)), base);
}

TEST_F(YearOverviewWindowTest, BarsGrowWithTheWordsInBothThemes)
{
    calendar.setNote(QDate(2002, 9, 10), words(3));
    calendar.setNote(QDate(2002, 9, 12), words(400));
    // This day is the selected one, for the check of the bar's colour on the selection.
    calendar.setNote(QDate(2002, 9, 22), words(400));
    open(QDate(2002, 9, 22));
    // The light round keeps the window's palette as it is; the dark one changes three of its
    // colours.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QPalette palette = window->palette();
        if (dark) {
            palette.setColor(QPalette::Window, QColor(30, 30, 30));
            palette.setColor(QPalette::Base, QColor(20, 20, 20));
            palette.setColor(QPalette::Text, QColor(230, 230, 230));
        }
        window->setPalette(palette);
        // The picture is drawn anew before it is read, or it could still show the colours of the
        // round before.
        window->month(9)->redraw();
        const QColor base = palette.color(QPalette::Base).rgb();
        const QColor ink = palette.color(QPalette::Text).rgb();
        // Three words reach past a tenth of the bar's span but not to eight tenths; 400 words
        // reach past both.
        EXPECT_EQ(barPixel(QDate(2002, 9, 10), 0.1), ink);
        EXPECT_EQ(barPixel(QDate(2002, 9, 10), 0.8), base) << "a short note, a short bar";
        EXPECT_EQ(barPixel(QDate(2002, 9, 12), 0.8), ink);
        EXPECT_EQ(barPixel(QDate(2002, 9, 11), 0.1), base) << "no note, no bar";
        // On the selected day the bar takes the selected number's colour.
        const QColor selectedInk = grid::cellColours(grid::CellStyle::Selected, palette).text;
        EXPECT_EQ(barPixel(QDate(2002, 9, 22), 0.8), selectedInk.rgb());
    }
}

TEST_F(YearOverviewWindowTest, KeysMoveTheSelectionAndTheKeyboardAcrossMonthsAndYears)
{
    open(QDate(2002, 9, 30));
    // A widget gets the keyboard focus only in an active window, and hasFocus() is checked below.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->month(9)->setFocus();
    QTest::keyClick(window->month(9), Qt::Key_Right);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 10, 1));
    EXPECT_TRUE(window->month(10)->hasFocus());
    // Column first, then row: October 1, 2002 is a Tuesday, column 2 in weeks from Sunday, in the
    // first row.
    EXPECT_EQ(window->month(10)->selectedCell(), (grid::Cell{2, 0}));
    EXPECT_EQ(window->month(9)->selectedCell(), std::nullopt);

    // End goes to December 31, so the next key is sent to December. Down adds a week and lands on
    // January 7 of the next year, whose months the window then shows.
    QTest::keyClick(window->month(10), Qt::Key_End);
    QTest::keyClick(window->month(12), Qt::Key_Down);
    EXPECT_EQ(window->selectedDate(), QDate(2003, 1, 7));
    EXPECT_EQ(window->month(1)->shownMonth(), QDate(2003, 1, 1));
    EXPECT_TRUE(window->month(1)->hasFocus());
    QTest::keyClick(window->month(1), Qt::Key_PageDown);
    EXPECT_EQ(window->month(1)->shownMonth(), QDate(2004, 1, 1));

    // The last day the calendar has: neither a day nor a year further may move the selection.
    window->setSelectedDate(QDate(2038, 12, 31));
    QTest::keyClick(window->month(12), Qt::Key_Right);
    QTest::keyClick(window->month(12), Qt::Key_PageDown);
    EXPECT_EQ(window->selectedDate(), QDate(2038, 12, 31));

    // A click selects; Escape closes.
    const grid::CellRect r = rectOf(QDate(2038, 12, 5));
    // The middle of the cell, in the month widget's own pixels.
    QTest::mouseClick(window->month(12), Qt::LeftButton, Qt::NoModifier,
        QPoint(platform::pixelsX(r.left + r.width / 2), platform::pixelsY(r.top + r.height / 2)));
    EXPECT_EQ(window->selectedDate(), QDate(2038, 12, 5));
    QTest::keyClick(window->month(12), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(YearOverviewWindowTest, FollowsTheCalendarAndCountsRepeatedTextOnlyWhenAsked)
{
    // The same text on the same date in six years, 2002 included, which makes it repeated text.
    for (const int year : {1990, 1995, 2000, 2005, 2010})
        calendar.setNote(QDate(year, 3, 14), QStringLiteral("Anna's birthday"));
    calendar.setNote(QDate(2002, 3, 14), QStringLiteral("Anna's birthday"));
    open(QDate(2002, 3, 14));
    SmallMonth *march = window->month(3);
    // The note is described as such, but its words count as 0 while repeated text is left out.
    EXPECT_EQ(
        march->describeDay(QDate(2002, 3, 14)), QStringLiteral("note, 0 words: Anna's birthday"));
    // Has the figures of the whole diary completed now, so that the label can be read without
    // waiting.
    window->finishFigures();
    auto *diary = window->findChild<QLabel *>(QStringLiteral("diaryFigures"));
    auto *year = window->findChild<QLabel *>(QStringLiteral("yearFigures"));
    EXPECT_TRUE(diary->text().startsWith(QStringLiteral("Days written: 0\n")));

    window->findChild<QCheckBox *>(QStringLiteral("countRepeatedCheck"))->setChecked(true);
    EXPECT_EQ(
        march->describeDay(QDate(2002, 3, 14)), QStringLiteral("note, 2 words: Anna's birthday"));
    window->finishFigures();
    // Six days of two words each make 12.
    EXPECT_TRUE(diary->text().startsWith(QStringLiteral("Days written: 6\nWords: 12\n")))
        << diary->text().toStdString();
    EXPECT_TRUE(year->text().contains(QStringLiteral("Busiest month: March")))
        << year->text().toStdString();
    // All six Marches have two words; the earliest is named.
    EXPECT_TRUE(diary->text().contains(QStringLiteral("Busiest month: March 1990")));

    // Typing into the calendar shows at once, in the cell and in the year's figures.
    calendar.setNote(QDate(2002, 7, 4), words(400));
    EXPECT_EQ(window->month(7)->describeDay(QDate(2002, 7, 4)),
        QStringLiteral("note, 400 words: ") + words(400));
    EXPECT_EQ(barPixel(QDate(2002, 7, 4), 0.9), window->palette().color(QPalette::Text).rgb());
    // Two words in March and 400 in July. The year's label is right before finishFigures(), while
    // the diary's is read only after it.
    EXPECT_TRUE(year->text().startsWith(QStringLiteral("Days written: 2\nWords: 402\n")));
    window->finishFigures();
    EXPECT_TRUE(diary->text().startsWith(QStringLiteral("Days written: 7\n")));
}

TEST_F(YearOverviewWindowTest, MarkedDaysWithTheirCaption)
{
    open(QDate(2002, 9, 22));
    const QColor highlight = window->palette().color(QPalette::Highlight).rgb();
    const grid::CellRect r = rectOf(QDate(2002, 9, 10));
    // A point 4 pixels in from the cell's top right corner, read anew at each call, since the
    // picture changes in between.
    const auto corner = [&] {
        return window->month(9)->image().pixelColor(
            platform::pixelsX(r.left + r.width) - 4, platform::pixelsY(r.top) + 4);
    };
    EXPECT_NE(corner(), highlight);
    window->setMarkedDays({QDate(2002, 9, 10)}, QStringLiteral("Tag: choir"));
    EXPECT_EQ(corner(), highlight);
    auto *caption = window->findChild<QLabel *>(QStringLiteral("markedCaption"));
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), QStringLiteral("Tag: choir"));
    // An empty set takes the marks away and hides the caption with them.
    window->setMarkedDays({}, QString());
    EXPECT_NE(corner(), highlight);
    EXPECT_FALSE(caption->isVisible());
}

TEST_F(YearOverviewWindowTest, TwelveTablesNamedByTheirMonths)
{
    // Four words are counted: the exclamation marks colour the day but are no word. The
    // description shows the first line only.
    calendar.setNote(QDate(2002, 9, 22), QStringLiteral("Choir !!!\r\nin the hall"));
    open(QDate(2002, 9, 22));
    for (int m = 1; m <= 12; ++m) {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window->month(m));
        // Both checks stop the test on null, before the pointers are used.
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
        EXPECT_EQ(table->text(QAccessible::Name), platform::monthAndYear(QDate(2002, m, 1)));
    }
    QAccessibleInterface *september = QAccessible::queryAccessibleInterface(window->month(9));
    // Row first here, unlike grid::Cell: September 2002 starts on a Sunday, so the 22nd opens the
    // fourth week.
    QAccessibleInterface *cell = september->tableInterface()->cellAt(3, 0);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Sunday, September 22, 2002"));
    EXPECT_EQ(cell->text(QAccessible::Description),
        QStringLiteral("note, marked red, weekend, 4 words: Choir !!!"));
    // Only the month with the selected day reports a focused cell; August has none.
    EXPECT_EQ(september->focusChild(), cell);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->month(8))->focusChild(), nullptr);
}

TEST_F(YearOverviewWindowTest, ThreeColumnsInATallWindow)
{
    open(QDate(2002, 9, 22));
    // True if April lies below January, as it does when a row holds three months. With four or
    // more columns both stand in the first row.
    const auto rowOfApril = [&] {
        // The new places have to be worked out and delivered before they are read, or April would
        // still be where it was before the resize.
        window->layout()->activate();
        QCoreApplication::processEvents(); // the months' own layout, told of its new places
        return window->month(4)->mapTo(window.get(), QPoint()).y()
            > window->month(1)->mapTo(window.get(), QPoint()).y();
    };
    window->resize(1000, 600);
    EXPECT_FALSE(rowOfApril());
    window->resize(700, 1000);
    EXPECT_TRUE(rowOfApril());
}

TEST_F(YearOverviewWindowTest, SaveYearAsPdfWritesTheYearShownWithItsDaysWritten)
{
    // The PDF is read back with these tools, so without them the test is skipped and does not
    // fail.
    if (!popplerInstalled())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    calendar.setNote(QDate(2002, 9, 3), QStringLiteral("Dentist"));
    calendar.setNote(QDate(2002, 9, 5), QStringLiteral("Choir"));
    open(QDate(2002, 9, 22));
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("year.pdf"));
    QString offered;
    // Set up before the click, because the click returns only once the dialog is closed; the
    // handler fills it in and closes it meanwhile.
    testing_support::whenModal<QFileDialog>([&](QFileDialog *save) {
        // The name of the line edit in Qt's own file dialog. The pointer is checked so that a
        // dialog without it fails on the offered name and does not crash.
        auto *name = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        offered = name ? name->text() : QString();
        if (name)
            name->setText(path);
        // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still runs
        // the file dialog's version.
        static_cast<QDialog *>(save)->accept();
    });
    window->findChild<QPushButton *>(QStringLiteral("saveYearPdfButton"))->click();
    // The name offered comes from the year shown.
    EXPECT_EQ(offered, QStringLiteral("2002.pdf"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("2 days written")));
}
