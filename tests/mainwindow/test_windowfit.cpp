// The main window read from a data file saved on a larger screen: it opens on this one, and
// the file keeps the saved place until the user moves the window. Made as small as it goes,
// in English and in German, it keeps its headings whole and the grid's columns apart.
#include "app/translations.h"
#include "grid/monthgrid.h"
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray geometryLines(const QRect &frame)
{
    QByteArray lines;
    for (const double twips : {platform::twipsX(frame.x()), platform::twipsY(frame.y()),
             platform::twipsX(frame.width()), platform::twipsY(frame.height())})
        lines += QByteArray::number(qRound(twips)) + "\r\n";
    return lines;
}

TEST(WindowFit, ASavedWindowOpensOnTheScreenAndTheFileKeepsItsPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::setToday(QDate(2002, 9, 22));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Saved on a screen wider than this one, starting in its middle: past the right edge, and
    // wider than this screen.
    const QRect saved(available.center().x(), available.y() + 10, available.width() + 300,
        available.height() * 2 / 3);
    const QByteArray rest = "Buy milk\r\n<b>>\r\nSep 22, 2002\r\nnote\r\n";
    const QByteArray file = geometryLines(saved) + rest;
    const QString path = dir.filePath(QStringLiteral("diary.cal"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file);
    }

    MainWindow window({path});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect shown = window.frameGeometry();
    // Moved to the screen's left edge, as wide as the screen (or as the window can be least).
    EXPECT_EQ(shown.topLeft(), QPoint(available.x(), saved.y()));
    const int least
        = std::max(window.minimumSizeHint().width(), window.menuBar()->sizeHint().width());
    if (available.width() >= least) {
        EXPECT_EQ(shown.width(), available.width());
    } else {
        EXPECT_GE(shown.width(), least);
    }
    EXPECT_EQ(shown.height(), saved.height());

    // A Save keeps the place the file had.
    ASSERT_TRUE(window.save());
    EXPECT_EQ(readAll(path), file);

    // Once the user moves the window, its new place is saved.
    window.move(shown.topLeft() + QPoint(0, 20));
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.save());
    EXPECT_EQ(
        readAll(path), geometryLines(QRect(shown.topLeft() + QPoint(0, 20), shown.size())) + rest);
    platform::setToday(QDate());
}

TEST(WindowFit, ASavedSizeBelowTheLeastGrowsToItOnceShownAndIsNotKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Seven twips a side, less than a pixel, far below what the headings need; near the
    // screen's bottom right corner, so that the window grown to its least size would pass it.
    const QPoint place = available.bottomRight() - QPoint(40, 30);
    const QByteArray rest = "\r\n";
    const QByteArray file = QByteArray::number(qRound(platform::twipsX(place.x()))) + "\r\n"
        + QByteArray::number(qRound(platform::twipsY(place.y()))) + "\r\n7\r\n7\r\n" + rest;
    const QString path = dir.filePath(QStringLiteral("diary.cal"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file);
    }

    MainWindow window({path});
    QSignalSpy painted(&window, &MainWindow::firstPainted);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(painted.count() == 1 || painted.wait(5000));
    const QSize least = window.minimumSize();
    EXPECT_GT(least.width(), window.menuBar()->sizeHint().width() / 2);
    EXPECT_GT(least.height(), window.menuBar()->sizeHint().height() + 100);
    EXPECT_EQ(window.size(), least);
    // Moved back onto the screen, as far as it must and no farther.
    EXPECT_EQ(window.frameGeometry().bottomRight(), available.bottomRight());

    // The file gets the window's geometry, not the seven twips it could not have.
    ASSERT_TRUE(window.save());
    EXPECT_EQ(readAll(path), geometryLines(window.frameGeometry()) + rest);
}

// Takes the translation away again at the end.
class Language
{
public:
    explicit Language(const QLocale &locale)
    {
        if (locale != QLocale::c()) {
            EXPECT_TRUE(app::installTranslations(*qApp, locale));
        }
    }
    ~Language()
    {
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
    }
};

TEST(WindowLeastSize, HeadingsStayWholeAndTheGridsColumnsApart)
{
    const struct
    {
        QLocale locale;
        // The days of the longest headings: the month title, the day heading.
        QDate longestTitle, longestHeading;
    } cases[] = {
        {QLocale::c(), QDate(2002, 9, 28), QDate(2002, 9, 25)},
        {QLocale(QLocale::German, QLocale::Germany), QDate(2002, 9, 28), QDate(2002, 9, 26)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const Language language(c.locale);
        QTemporaryDir dir;
        MainWindow window({dir.filePath(QStringLiteral("diary.cal"))});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.resize(150, 80);
        QCoreApplication::processEvents();
        QWidget *client = window.centralWidget();
        EXPECT_GT(client->width(), 150);
        EXPECT_EQ(window.size(), window.minimumSize());

        auto child = [&](const char *name) {
            return window.findChild<QWidget *>(QString::fromLatin1(name));
        };
        const QRect gridPane = child("gridPane")->geometry();
        const QRect dayPane = child("dayPane")->geometry();
        const QRect toDoPane = child("todoPane")->geometry();
        EXPECT_LT(gridPane.right(), dayPane.left());
        EXPECT_LT(dayPane.right(), toDoPane.left());
        EXPECT_LT(toDoPane.right(), client->width());
        EXPECT_LT(toDoPane.bottom(), client->height());

        auto *grid = window.findChild<grid::MonthGrid *>(QStringLiteral("monthGrid"));
        const auto textWidth = [&](const char *name) {
            auto *label = qobject_cast<QLabel *>(child(name));
            return label->fontMetrics().horizontalAdvance(label->text());
        };
        grid->setSelectedDate(c.longestTitle);
        const int buttonsReach = child("previousMonthButton")->geometry().right() + 1
            - child("monthTitle")->geometry().left();
        EXPECT_LE(textWidth("monthTitle"), child("monthTitle")->width() - 2 * buttonsReach);
        grid->setSelectedDate(c.longestHeading);
        EXPECT_LE(textWidth("dayHeading"), child("dayHeading")->width());
        EXPECT_LE(textWidth("todoHeading"), child("todoHeading")->width());

        // Seven columns, each wide enough for a day with a note; the header and six weeks.
        const QFontMetrics number(platform::arialFont(8.25, true, true));
        EXPECT_GE(grid->width(), 7 * number.horizontalAdvance(QStringLiteral(" 30 ")));
        EXPECT_GE(grid->height(), 1.25 * number.height() + 6 * number.ascent());
        EXPECT_LE(grid->geometry().bottom(), child("gridPane")->contentsRect().bottom() + 1);
    }
}

} // namespace
