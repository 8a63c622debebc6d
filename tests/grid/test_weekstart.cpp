// A grid whose weeks start on another day than Sunday (Monday in German): the month's shape,
// the header's names fitted to the columns, the drawing, clicks and keys.
#include "grid/navigation.h"
#include "gridfixture.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace grid;

TEST(WeekStart, WeekdayOfEachColumn)
{
    const struct
    {
        int column;
        Qt::DayOfWeek first, shown;
    } cases[] = {
        {0, Qt::Sunday, Qt::Sunday},
        {1, Qt::Sunday, Qt::Monday},
        {6, Qt::Sunday, Qt::Saturday},
        {0, Qt::Monday, Qt::Monday},
        {5, Qt::Monday, Qt::Saturday},
        {6, Qt::Monday, Qt::Sunday},
        {1, Qt::Saturday, Qt::Sunday},
    };
    for (const auto &c : cases)
        EXPECT_EQ(weekdayOfColumn(c.column, c.first), c.shown) << c.column << " " << c.first;
}

TEST(WeekStart, EveryMonthOfTheRangeFromEveryFirstDayMatchesItsDays)
{
    for (int year = 1988; year <= 2038; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const QDate first(year, month, 1);
            for (int start = Qt::Monday; start <= Qt::Sunday; ++start) {
                const auto firstDay = Qt::DayOfWeek(start);
                const platform::MonthShape shape = monthShapeOnGrid(year, month, firstDay);
                // A new week row begins at every later day that is the week's first.
                int rows = 1;
                for (QDate d = first.addDays(1); d.month() == month; d = d.addDays(1))
                    rows += d.dayOfWeek() == start;
                ASSERT_EQ(shape.rows, rows) << year << "-" << month << " from " << start;
                ASSERT_EQ(shape.days, first.daysInMonth());
                ASSERT_EQ(weekdayOfColumn(shape.firstWeekday - 1, firstDay), first.dayOfWeek())
                    << year << "-" << month << " from " << start;
                // The Sunday-first grid keeps the shape that the printed page has.
                if (firstDay == Qt::Sunday) {
                    ASSERT_EQ(shape, platform::monthShape(year, month)) << year << "-" << month;
                }
            }
        }
    }
}

namespace {

struct LocaleDefault
{
    explicit LocaleDefault(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleDefault() { QLocale::setDefault(QLocale::c()); }
};

const QLocale kGerman(QLocale::German, QLocale::Germany);

} // namespace

TEST(WeekStart, HeaderNamesFitTheirColumnsInEveryLanguageAndStartOnTheFirstDay)
{
    RetainedCanvas probe;
    const auto width = [&](const QString &text) { return float(probe.textWidthInTwips(text)); };
    for (const QLocale &locale : {QLocale::c(), kGerman}) {
        for (const Qt::DayOfWeek first : {Qt::Sunday, Qt::Monday}) {
            for (float column = 30; column < 2500; column += 5) {
                const auto names = headerNames(column, width, locale, first);
                for (const QString &name : names)
                    ASSERT_TRUE(name.size() == 1 || width(name) <= column)
                        << name.toStdString() << " in " << column;
            }
        }
    }
    const auto wide = [&](const QLocale &locale, Qt::DayOfWeek first) {
        const auto names = headerNames(5000, width, locale, first);
        return QStringList(names.begin(), names.end()).join(u' ');
    };
    EXPECT_EQ(
        wide(kGerman, Qt::Monday), u"Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag");
    EXPECT_EQ(wide(QLocale::c(), Qt::Sunday),
        u"Sunday Monday Tuesday Wednesday Thursday Friday Saturday");

    // Where "Mittwoch" fits and "Donnerstag" does not, every day has its short name.
    const float between = (width(u"Mittwoch"_qs) + width(u"Donnerstag"_qs)) / 2;
    EXPECT_EQ(headerNames(between, width, kGerman, Qt::Monday)[3], u"Do.");

    // English is cut where it always was: on its Wednesday, the widest name.
    for (float column = 30; column < 2500; column += 5) {
        ASSERT_EQ(headerNames(column, width, QLocale::c(), Qt::Sunday),
            platform::weekdayHeaderNames(column, width(u"Wednesday"_qs), width(u"Wed"_qs)))
            << column;
    }
}

TEST(WeekStart, GermanNamesDrawnInsideTheirColumns)
{
    const LocaleDefault german(kGerman);
    RetainedCanvas probe;
    // A column a little wider than "Mittwoch" and narrower than "Donnerstag".
    const int columnPixels
        = int(std::lround((probe.textWidthInTwips(u"Mittwoch"_qs) / platform::twipsPerPixelX())))
        + 2;
    ASSERT_LT(columnPixels * platform::twipsPerPixelX(), probe.textWidthInTwips(u"Donnerstag"_qs));
    GridFixture f(QSize(7 * columnPixels, 300), QDate(2002, 9, 22));
    f.box.setFirstDayOfWeek(Qt::Monday);
    const QColor fill = f.colour(QPalette::Dark);
    // No name's ink reaches across the line between two columns.
    const int textRows = int(f.box.lineHeightInTwips() / platform::twipsPerPixelY());
    for (int column = 1; column < 7; ++column) {
        const int x = f.box.headerGeometry(column).left();
        for (int y = 1; y < textRows; ++y) {
            for (int dx : {-1, 1}) {
                ASSERT_EQ(f.box.image().pixelColor(x + dx, y), fill)
                    << "column " << column << " at " << x + dx << "," << y;
            }
        }
    }
}

TEST(WeekStart, MondayFirstGridDrawsPicksAndMovesByItsColumns)
{
    // September 2002 begins on a Sunday: on a Monday-first grid the 1st stands alone at the end
    // of the first row, and the month takes six rows.
    GridFixture f(QSize(700, 560), QDate(2002, 9, 22));
    f.box.setFirstDayOfWeek(Qt::Monday);
    ASSERT_EQ(f.box.weekRows(), 6);
    EXPECT_EQ(f.box.dateInCell({6, 0}), QDate(2002, 9, 1));
    EXPECT_EQ(f.box.dateInCell({0, 0}), std::nullopt);
    EXPECT_EQ(f.box.dateInCell({0, 1}), QDate(2002, 9, 2));
    EXPECT_EQ(f.box.dateInCell({0, 5}), QDate(2002, 9, 30));
    EXPECT_EQ(f.box.dateInCell({1, 5}), std::nullopt);

    // The weekend keeps its pale yellow in its own columns; the blank cells the button face.
    const QColor paleYellow = GridFixture::colour(QColor(255, 255, 128));
    const auto fillOf
        = [&](Cell cell) { return f.pixelAtTwips(GridFixture::centre(f.rectOf(cell))); };
    EXPECT_EQ(fillOf({5, 1}), paleYellow); // Saturday the 7th
    EXPECT_EQ(fillOf({6, 1}), paleYellow); // Sunday the 8th
    EXPECT_EQ(fillOf({0, 1}), f.colour(QPalette::Base)); // Monday the 2nd
    EXPECT_EQ(fillOf({4, 0}), f.colour(QPalette::Button));

    f.click(GridFixture::centre(f.rectOf({0, 1})));
    EXPECT_EQ(f.box.selectedDate(), QDate(2002, 9, 2));
    EXPECT_EQ(f.box.selectedCell(), (Cell{0, 1}));

    // The arrows move by days and weeks, so through the rows as they are drawn.
    const struct
    {
        Qt::Key key;
        QDate to;
        Cell cell;
    } moves[] = {
        {Qt::Key_Left, {2002, 9, 1}, {6, 0}},
        {Qt::Key_Down, {2002, 9, 8}, {6, 1}},
        {Qt::Key_Right, {2002, 9, 9}, {0, 2}},
        {Qt::Key_Up, {2002, 9, 2}, {0, 1}},
    };
    for (const auto &m : moves) {
        QKeyEvent press(QEvent::KeyPress, m.key, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.box, &press);
        EXPECT_EQ(f.box.selectedDate(), m.to) << m.key;
        EXPECT_EQ(f.box.selectedCell(), m.cell) << m.key;
        // The selected day is drawn in its own cell.
        EXPECT_EQ(fillOf(m.cell), QColor(0, 0, 0)) << m.key;
    }
}
