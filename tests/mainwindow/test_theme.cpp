// The main window follows the desktop: the grid takes the theme's palette, and a scale factor
// changes the device pixels, not the layout in twips.
#include "grid/monthdrawing.h"
#include "grid/monthgrid.h"
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "platform/monthshape.h"
#include "platform/twips.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QFrame>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Theme : public testing_support::WindowOnDataFile
{
protected:
    void TearDown() override
    {
        WindowOnDataFile::TearDown();
        QApplication::setPalette(original);
    }
    MainWindow &start()
    {
        WindowOnDataFile::start();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    const QPalette original = QApplication::palette();
};

} // namespace

TEST_F(Theme, TheGridDrawsWithTheApplicationsDarkPalette)
{
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::Text, QColor(225, 225, 225));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::Dark, QColor(18, 18, 20));
    dark.setColor(QPalette::Light, QColor(110, 110, 116));
    QApplication::setPalette(dark);
    start();

    // Tuesday, September 10, 2002, a plain weekday: its cell on the window background, its
    // number in the light text colour.
    const grid::MonthGrid &box = *monthGrid();
    const platform::MonthShape shape = platform::monthShape(2002, 9);
    const grid::GridMetrics m = grid::gridMetricsOf(box, shape.rows);
    const grid::CellRect r = grid::cellRect(m, grid::cellOfDay(shape.firstWeekday, 10));
    const auto px = [](double twips) { return int(twips / platform::twipsPerPixelX()); };
    const QImage image = box.image();
    EXPECT_EQ(image.pixelColor(px(r.left + r.width / 2), px(r.top + r.height * 3 / 4)),
        QColor(30, 30, 32));
    int light = 0;
    for (int y = px(r.top) + 2; y < px(r.top + r.height / 2); ++y)
        for (int x = px(r.left) + 2; x < px(r.left + r.width / 2); ++x)
            light += image.pixelColor(x, y).red() > 160;
    EXPECT_GT(light, 0);
}

TEST_F(Theme, TheLayoutInTwipsIsTheSameAtAnyScaleFactor)
{
    const MainWindow &w = start();
    // Run a second time with QT_SCALE_FACTOR=2 (see CMakeLists.txt): twips count logical pixels.
    const double factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
        : 1.0;
    EXPECT_DOUBLE_EQ(w.devicePixelRatioF(), factor);
    EXPECT_DOUBLE_EQ(platform::twipsPerPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(platform::twipsPerPixelY(), 15.0);
    const QWidget *client = w.centralWidget();
    EXPECT_EQ(platform::twipsX(client->width()), 6870);
    EXPECT_EQ(platform::twipsY(client->height()), 2280);
    // Places in a pane count from its inner corner, inside the sunken border.
    const auto *pane = qobject_cast<const QFrame *>(monthGrid()->parentWidget());
    ASSERT_NE(pane, nullptr);
    const QRect g = monthGrid()->geometry().translated(-pane->contentsRect().topLeft());
    EXPECT_EQ(platform::twipsY(g.top()), 255);
    EXPECT_NEAR(platform::twipsX(g.width()), 2170, 15);
    EXPECT_NEAR(platform::twipsY(g.height()), 1860, 15);
}
