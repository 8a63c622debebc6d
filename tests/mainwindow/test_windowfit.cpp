// The main window read from a data file saved on a larger screen: it opens on this one, and
// the file keeps the saved place until the user moves the window.
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "platform/twips.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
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
    EXPECT_EQ(shown.width(), std::max(available.width(), window.minimumSizeHint().width()));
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

} // namespace
