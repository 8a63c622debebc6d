// The main window's test fixture and the data file read back.
#include "windowfixture.h"

#include "editor/bulletedtextedit.h"
#include "grid/monthgrid.h"
#include "platform/clock.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace testing_support {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing empties the file first. The flush pushes Qt's buffer out while its failure
// can still be returned; the destructor's close would hide it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Needs at least four CRLF line ends. Each pass moves just past the next one: in
// "1\r\n2\r\n3\r\n4\r\nrest" the position goes 3, 6, 9, 12, which leaves "rest".
QByteArray afterGeometry(const QByteArray &file)
{
    qsizetype pos = 0;
    for (int i = 0; i < 4; ++i)
        pos = file.indexOf("\r\n", pos) + 2;
    return file.mid(pos);
}

void WindowOnDataFile::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    platform::setToday(today());
}

void WindowOnDataFile::TearDown()
{
    // The window goes while the clock still shows the test's day.
    window.reset();
    platform::setToday(QDate());
}

MainWindow &WindowOnDataFile::start(const QStringList &arguments)
{
    // Without this reset, make_unique would build the new window before the assignment deleted the
    // old one.
    window.reset();
    window = std::make_unique<MainWindow>(arguments.isEmpty() ? QStringList{path} : arguments);
    return *window;
}

MainWindow &WindowOnDataFile::startActive()
{
    start();
    // The start-up ends after the first frame (the least size, the icon's other sizes).
    QSignalSpy painted(window.get(), &MainWindow::firstPainted);
    window->show();
    window->activateWindow();
    // The offscreen platform has no window manager that would make it active.
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The first frame may have come during the wait for activation. QSignalSpy::wait only sees
    // later emissions, so the count is looked at first.
    EXPECT_TRUE(painted.count() == 1 || painted.wait(5000));
    return *window;
}

editor::BulletedTextEdit *WindowOnDataFile::dayEditor() const
{
    return child<editor::BulletedTextEdit>("dayEditor");
}

editor::BulletedTextEdit *WindowOnDataFile::toDoEditor() const
{
    return child<editor::BulletedTextEdit>("todoEditor");
}

grid::MonthGrid *WindowOnDataFile::monthGrid() const
{
    return child<grid::MonthGrid>("monthGrid");
}

void WindowOnDataFile::key(int k, Qt::KeyboardModifiers mods)
{
    if (!QApplication::focusWidget())
        QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods);
}

bool WindowOnDataFile::closeAnswering(QMessageBox::StandardButton answer, ModalSeen *seen)
{
    // Arranged before the close, because close() runs the question's event loop and returns only
    // once it is answered.
    answerNextMessageBox(answer, seen);
    return window->close();
}

} // namespace testing_support
