// The main window on a full store: the selected-day refresh, one keystroke in a long day note,
// both the store of the day's note alone and a typed key, and Ctrl+S with a huge day note.
#include "calendar/datafilesave.h"
#include "editor/bulletedtextedit.h"
#include "fullstore.h"
#include "mainwindow/mainwindow.h"
#include "notes/datafile.h"
#include "platform/clock.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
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
    for (auto _ : state)
        (*window).refreshSelectedDay();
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
// note, the data file written and the focus given back to the editor.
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

} // namespace
