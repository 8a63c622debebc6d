// The main window on a full store: the selected-day refresh, one keystroke in a long day note,
// both the store of the day's note alone and a typed key, Ctrl+S with a huge day note, and the
// longest the window stays without answering while Ctrl+S saves the full store.
#include "calendar/datafilesave.h"
#include "editor/bulletedtextedit.h"
#include "fullstore.h"
#include "grid/monthgrid.h"
#include "mainwindow/mainwindow.h"
#include "notes/datafile.h"
#include "platform/clock.h"
#include "recovery/backups.h"
#include "recovery/folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QDate kToday(2002, 9, 22);

// A note of `size` characters in 100-character paragraphs.
QString longNote(qsizetype size)
{
    QStringList paragraphs;
    for (qsizetype n = 0; n < size / 100; ++n)
        paragraphs << QStringLiteral("Paragraph %1 of a long note").arg(n).leftJustified(98, '.');
    return paragraphs.join(QStringLiteral("\r\n"));
}

// A real main window, started on a data file with a note of noteSize on every day; with a
// selectedDayNote, that note on the selected day, loaded into the day editor with the cursor
// at its end.
class Window
{
public:
    explicit Window(qsizetype noteSize, const QString &selectedDayNote = {})
    {
        const QString path = m_dir.filePath(QStringLiteral("DendraCal2.cal"));
        notes::NoteTable table;
        benchdata::fillFullStore(table, noteSize);
        if (!selectedDayNote.isEmpty())
            table.setNote(kToday, selectedDayNote);
        (void)calendar::saveDataFile(path,
            notes::writeDataFile(
                table, benchdata::sampleToDo(), notes::WindowGeometry{1335, 870, 12000, 7000}));
        platform::setToday(kToday);
        m_window = std::make_unique<MainWindow>(QStringList{path});
        m_window->show();
        (void)QTest::qWaitForWindowExposed(m_window.get());
        if (!selectedDayNote.isEmpty()) {
            dayEditor()->moveCursor(QTextCursor::End);
            dayEditor()->setFocus();
        }
    }
    ~Window()
    {
        m_window.reset();
        platform::setToday(QDate());
    }

    MainWindow &operator*() { return *m_window; }
    QString dataFilePath() const { return m_dir.filePath(QStringLiteral("DendraCal2.cal")); }
    editor::BulletedTextEdit *dayEditor()
    {
        return m_window->findChild<editor::BulletedTextEdit *>(QStringLiteral("dayEditor"));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void BM_SelectedDayRefresh(benchmark::State &state)
{
    Window window(state.range(0));
    const auto *grid = (*window).findChild<grid::MonthGrid *>();
    for (auto _ : state) {
        (*window).refreshSelectedDay();
        // The grid draws when it is next painted or read: read, so that the drawing counts.
        benchmark::DoNotOptimize(grid->image().constBits());
    }
    state.counters["note_chars"] = double(window.dayEditor()->storedText().size());
}
BENCHMARK(BM_SelectedDayRefresh)->Arg(120)->Arg(2048)->Unit(benchmark::kMicrosecond);

// The store that every keystroke runs: the editor's whole text into the selected day's note.
void BM_KeystrokeStore(benchmark::State &state)
{
    Window window(120, longNote(state.range(0)));
    for (auto _ : state)
        (*window).storeDayNote();
    state.counters["note_chars"] = double(window.dayEditor()->storedText().size());
}
BENCHMARK(BM_KeystrokeStore)->Arg(30000)->Arg(60000)->Unit(benchmark::kMicrosecond);

// A typed key and its Backspace, as the editor receives them: the edit, the change signal
// and the store, twice per iteration.
void BM_TypeAndEraseKey(benchmark::State &state)
{
    Window window(120, longNote(state.range(0)));
    editor::BulletedTextEdit *editor = window.dayEditor();
    for (auto _ : state) {
        QTest::keyClick(editor, Qt::Key_X);
        QTest::keyClick(editor, Qt::Key_Backspace);
    }
    if ((*window).notes().note(kToday) != editor->storedText())
        state.SkipWithError("the typed text was not stored");
    state.counters["note_chars"] = double(editor->storedText().size());
}
BENCHMARK(BM_TypeAndEraseKey)->Arg(30000)->Arg(60000)->Unit(benchmark::kMicrosecond);

// Ctrl+S with a 20 MB day note just typed into, as the user presses it: the store of the
// note, the data file written and the focus given back to the editor, until the window shows
// the calendar saved.
void BM_SaveHugeDayNote(benchmark::State &state)
{
    Window window(120, longNote(state.range(0)));
    editor::BulletedTextEdit *editor = window.dayEditor();
    const QFileInfo file(window.dataFilePath());
    for (auto _ : state) {
        state.PauseTiming();
        QTest::keyClick(editor, Qt::Key_X);
        const qint64 before = QFileInfo(file.filePath()).size();
        state.ResumeTiming();
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        // The Save goes on while the window answers: until its result is in.
        while ((*window).isWindowModified())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.PauseTiming();
        if (QFileInfo(file.filePath()).size() == before)
            state.SkipWithError("Ctrl+S wrote no new data file");
        if (QApplication::focusWidget() != editor)
            state.SkipWithError("the focus did not come back to the editor");
        state.ResumeTiming();
    }
    state.counters["note_chars"] = double(editor->storedText().size());
}
BENCHMARK(BM_SaveHugeDayNote)->Arg(20'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Ctrl+S on the full store, a key typed before it, as the user presses it: the longest time
// between two turns of a 1 ms timer of the window's event loop, from the key until the window
// no longer shows unsaved changes (the iteration's time); the loop sleeps between the turns,
// as a window's does. With a second argument of 1 every Save is the day's first: the day's
// backup is deleted before it.
void BM_CtrlSLongestFrame(benchmark::State &state)
{
    Window window(state.range(0));
    const bool firstOfDay = state.range(1) != 0;
    editor::BulletedTextEdit *editor = window.dayEditor();
    const QString backup = recovery::backupFolder() + u'/'
        + recovery::backupFileName(window.dataFilePath(), kToday, notes::defaultDataFilePath());
    // Ctrl+S, then the event loop turning until the Save's result is in: the longest gap
    // between the timer's turns, and how long the key press took, in ns.
    const auto saveTimed = [&window, editor](qint64 &keyPress, qint64 &untilSaved) {
        QEventLoop loop;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
            if (!(*window).isWindowModified() || now > 10'000'000'000)
                loop.quit();
        });
        QTimer::singleShot(0, &loop, [&] {
            const qint64 before = clock.nsecsElapsed();
            QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
            keyPress = clock.nsecsElapsed() - before;
        });
        clock.start();
        tick.start();
        loop.exec();
        untilSaved = last;
        return longest;
    };
    qint64 keyPress = 0;
    qint64 untilSaved = 0;
    if (!firstOfDay) { // today's backup made before the Saves measured
        QTest::keyClick(editor, Qt::Key_X);
        saveTimed(keyPress, untilSaved);
    }
    double longestOfAll = 0;
    double keyOfAll = 0; // the longest the key press itself took
    double untilSavedSum = 0;
    for (auto _ : state) {
        if (firstOfDay)
            QFile::remove(backup);
        QTest::keyClick(editor, Qt::Key_X);
        QTest::qWait(0);
        const qint64 longest = saveTimed(keyPress, untilSaved);
        if ((*window).isWindowModified())
            state.SkipWithError("the Save did not end within 10 s");
        if (firstOfDay && !QFileInfo::exists(backup))
            state.SkipWithError("the day's first Save made no backup");
        state.SetIterationTime(double(longest) / 1e9);
        longestOfAll = std::max(longestOfAll, double(longest) / 1e6);
        keyOfAll = std::max(keyOfAll, double(keyPress) / 1e6);
        untilSavedSum += double(untilSaved) / 1e6;
    }
    state.counters["longest_ms"] = longestOfAll;
    state.counters["key_ms"] = keyOfAll;
    state.counters["until_saved_ms"] = untilSavedSum / double(state.iterations());
}
BENCHMARK(BM_CtrlSLongestFrame)
    ->Args({2048, 0})
    ->Args({2048, 1})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
