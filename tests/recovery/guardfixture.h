// The data file's guard on a data file of a temporary folder, as the program has it: the file
// read, and the program's state in memory.
#pragma once

#include "files.h"
#include "recovery/datafileguard.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace recoverytest {

using namespace std::chrono_literals;

inline const QDate kToday(2026, 12, 22);
inline const notes::WindowGeometry kGeometry{1335, 870, 12000, 7000};

// A data file on disk, read as the program reads it, and the program's state in memory.
struct GuardFixture
{
    // `seed` adds to the state before it is written as the file read.
    explicit GuardFixture(const std::function<void(recovery::CalendarState &)> &seed = {})
        : dataFile(dir.filePath(QStringLiteral("data/diary.cal")))
        , folders{dir.filePath(QStringLiteral("state")), dir.filePath(QStringLiteral("backups")),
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
        guard = std::make_unique<recovery::DataFileGuard>(
            dataFile, [this] { return state; }, folders, 100ms);
        guard->remember(
            state.notes, state.toDo, recovery::stampOf(dataFile, bytes), state.geometry);
    }

    static QByteArray fileOf(const recovery::CalendarState &s)
    {
        return notes::writeDataFile(s.notes, s.toDo, s.geometry);
    }

    void type(int month, int day, int year, const char *text)
    {
        state.notes.setCell(month, day, year, QString::fromUtf8(text));
        guard->changed();
    }

    recovery::GuardedSave save(const QDate &day = kToday)
    {
        return guard->save(state.notes, state.toDo, state.geometry, day);
    }

    QTemporaryDir dir;
    QString dataFile;
    recovery::GuardFolders folders;
    recovery::CalendarState state;
    std::unique_ptr<recovery::DataFileGuard> guard;
};

} // namespace recoverytest
