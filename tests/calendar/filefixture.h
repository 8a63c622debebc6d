// The file service on a data file of a temporary folder, as the program has it: the file read
// into the calendar document, and the document's state mirrored for the tests to compare.
#pragma once

#include "../recovery/files.h"
#include "calendar/calendarfile.h"
#include "platform/clock.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace calendartest {

using namespace std::chrono_literals;
using recoverytest::readFile;
using recoverytest::writeFile;

inline const QDate kToday(2026, 12, 22);
inline const notes::WindowGeometry kGeometry{1335, 870, 12000, 7000};

// A data file on disk, read as the program reads it, and the program's document.
struct FileFixture
{
    // `seed` adds to the state before it is written as the file read; `backups` is the backup
    // folder, when not one in the test's folder.
    explicit FileFixture(const std::function<void(recovery::CalendarState &)> &seed = {},
        const QString &backups = {})
        : dataFile(dir.filePath(QStringLiteral("data/diary.cal")))
        , folders{dir.filePath(QStringLiteral("state")),
              backups.isEmpty() ? dir.filePath(QStringLiteral("backups")) : backups,
              dir.filePath(QStringLiteral("data/DendraCal2.cal"))}
    {
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        state.notes.setCell(9, 22, 2002, QStringLiteral("as read"));
        state.notes.setCell(9, 23, 2002, QStringLiteral("as read"));
        state.toDo = QStringLiteral("milk");
        state.geometry = kGeometry;
        if (seed)
            seed(state);
        const QByteArray bytes = fileOf(state);
        writeFile(dataFile, bytes);
        platform::setToday(kToday);
        file = std::make_unique<calendar::CalendarFile>(dataFile, calendar, folders, 100ms);
        calendar.reload(state.notes, state.toDo, false);
        calendar.setGeometry(state.geometry);
        file->remember(state.notes, state.toDo, recovery::stampOf(dataFile, bytes), state.geometry);
    }
    ~FileFixture() { platform::setToday(QDate()); }

    static QByteArray fileOf(const recovery::CalendarState &s)
    {
        return notes::writeDataFile(s.notes, s.toDo, s.geometry);
    }

    // A change of the document, as the editors and the commands make one.
    void type(int month, int day, int year, const char *text)
    {
        state.notes.setCell(month, day, year, QString::fromUtf8(text));
        calendar.changeCells(
            [&](notes::NoteTable &t) { t.setCell(month, day, year, QString::fromUtf8(text)); });
    }

    // Save on `day`; the state mirrors the document after it (a merge went into it).
    calendar::SaveOutcome save(const QDate &day = kToday)
    {
        platform::setToday(day);
        calendar::SaveOutcome saved = file->save();
        state = {calendar.notes(), calendar.toDo(), calendar.geometry()};
        return saved;
    }

    QTemporaryDir dir;
    QString dataFile;
    calendar::FileFolders folders;
    recovery::CalendarState state;
    calendar::Calendar calendar;
    std::unique_ptr<calendar::CalendarFile> file;
};

} // namespace calendartest
