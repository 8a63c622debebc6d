// SafeKeeping's tests' fixture: a bare window, its calendar document and the file service on a
// data file with one note, and the steps the tests share.
#pragma once

#include "calendar/datafilesave.h"
#include "mainwindow/safekeeping.h"
#include "recovery/recoveryfile.h"
#include "support/modaldriver.h"

#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace safekeepingtest {

using testing_support::answerNextMessageBox;
using testing_support::ModalSeen;

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The file service, made before its questions and gone after them, as the main window has it.
struct FileService
{
    FileService(
        calendar::Calendar &calendar, const QString &dataFile, const calendar::FileFolders &folders)
        : service(dataFile, calendar, folders)
    { }
    calendar::CalendarFile service;
};

// The file service and its questions.
struct Opened : FileService, mainwindow::SafeKeeping
{
    Opened(QMainWindow &window, calendar::Calendar &calendar, const QString &dataFile,
        const calendar::FileFolders &folders)
        : FileService(calendar, dataFile, folders)
        , SafeKeeping(window, service)
    { }
};

// A window and its calendar document, as the main window has them, and a data file with one
// note.
struct Fixture
{
    Fixture()
        : dataFile(dir.filePath(QStringLiteral("diary.cal")))
        , folders{dir.filePath(QStringLiteral("state")), dir.filePath(QStringLiteral("backups")),
              dir.filePath(QStringLiteral("DendraCal2.cal"))}
    {
        notes::NoteTable read;
        read.setCell(9, 22, 2002, QStringLiteral("as read"));
        fileBytes = notes::writeDataFile(read, QStringLiteral("milk"), std::nullopt);
        (void)calendar::saveDataFile(dataFile, fileBytes);
        calendar.reload(read, QStringLiteral("milk"), false);
        QObject::connect(&calendar, &calendar::Calendar::geometryRestored,
            [this] { appliedLeft = calendar.restoredGeometry()[0]; });
        QObject::connect(&calendar, &calendar::Calendar::reloaded, [this] { ++reloads; });
    }

    std::unique_ptr<Opened> start()
    {
        return std::make_unique<Opened>(window, calendar, dataFile, folders);
    }
    // The start-up's reading of the file, as the window does it; the reloads counted after it.
    void read(Opened &opened)
    {
        opened.load();
        reloads = 0;
        opened.fileRead();
    }
    const notes::NoteTable &notes() const { return calendar.notes(); }
    // Typing into the day editor, as the window passes it on.
    void type(const char *note) { calendar.setNote(QDate(2002, 9, 22), QString::fromUtf8(note)); }

    QToolBar *changedElsewhereBar() const
    {
        return window.findChild<QToolBar *>(QStringLiteral("changedElsewhereBar"));
    }

    QTemporaryDir dir;
    QString dataFile;
    calendar::FileFolders folders;
    QMainWindow window;
    calendar::Calendar calendar;
    QByteArray fileBytes;
    std::optional<double> appliedLeft;
    int reloads = 0;
};

inline void writeRecovery(Fixture &f, const char *note)
{
    notes::NoteTable unsaved = f.notes();
    unsaved.setCell(9, 22, 2002, QString::fromUtf8(note));
    const recovery::CalendarState s{
        unsaved, QStringLiteral("milk\r\nbread"), notes::WindowGeometry{1440, 720, 12000, 7000}};
    ASSERT_TRUE(recovery::writeRecoveryFile(recovery::recoveryFilePath(f.dataFile, f.folders.state),
        f.dataFile, QDateTime(QDate(2026, 12, 21), QTime(18, 5)), s.notes, s.toDo, s.geometry)
                    .ok());
}

inline void replaceOnDisk(Fixture &f, const char *note, const QString &toDo)
{
    notes::NoteTable other = f.notes();
    other.setCell(9, 22, 2002, QString::fromUtf8(note));
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, other, toDo, std::nullopt).ok());
}

} // namespace safekeepingtest
