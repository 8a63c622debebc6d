// WindowOnDataFile: what the main window's tests share: a window on a data file in a temporary
// folder of the test's own, on a today of 22 September 2002, and the file read back.
#pragma once

#include "mainwindow/mainwindow.h"
#include "support/modaldriver.h"

#include <QByteArray>
#include <QDate>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace editor {
class BulletedTextEdit;
}
namespace grid {
class MonthGrid;
}

namespace testing_support {

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Replaces the file with the bytes; false when it cannot be written.
bool writeFile(const QString &path, const QByteArray &bytes);
// Everything after the data file's four geometry lines, which depend on the screen.
QByteArray afterGeometry(const QByteArray &file);

class WindowOnDataFile : public ::testing::Test
{
protected:
    static QDate today() { return QDate(2002, 9, 22); }

    // The data file is `DendraCal2.cal` in the test's folder; it does not exist until written.
    void SetUp() override;
    // Deletes the window without its closing question, and gives the clock back.
    void TearDown() override;

    // Opens a window on the data file, or on `arguments` when given; the window before is
    // deleted first, as two windows on one file would be asked about each other.
    MainWindow &start(const QStringList &arguments = {});
    // The same, shown and active, for tests that type into it.
    MainWindow &startActive();

    // The window's child of that objectName; a test failure when there is none.
    template<typename T> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    editor::BulletedTextEdit *dayEditor() const;
    editor::BulletedTextEdit *toDoEditor() const;
    grid::MonthGrid *monthGrid() const;
    // A key pressed on the widget with the focus, the window made active first: the offscreen
    // platform has no window manager to make it active again after a modal dialog.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier);

    // The data file as it is on disk now.
    QByteArray savedFile() const { return readFile(path); }
    // Closes the window the way the close box does, answering its question.
    bool closeAnswering(QMessageBox::StandardButton answer, ModalSeen *seen = nullptr);

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<MainWindow> window;
};

} // namespace testing_support
