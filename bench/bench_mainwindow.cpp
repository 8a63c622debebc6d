// The main window on a full store: the selected-day refresh Label1_Change(0), and one
// keystroke in a long day note, both the store Text1_Change(0) alone and a typed key.
#include "fullstore.h"
#include "mainwindow/frmcalendar2.h"
#include "notes/datafile.h"
#include "platform/bulletedtextedit.h"
#include "platform/clock.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QDate kToday(2002, 9, 22);

// A real main window, started on a data file with a note of noteSize on every day.
class Window
{
public:
    explicit Window(qsizetype noteSize)
    {
        const QString path = m_dir.filePath(QStringLiteral("DendraCal2.cal"));
        notes::saveDataFile(path, benchdata::fullStoreFile(noteSize));
        notes::DayNotes.clear();
        platform::setToday(kToday);
        m_window = std::make_unique<frmCalendar2>(QStringList{path});
        m_window->show();
        (void)QTest::qWaitForWindowExposed(m_window.get());
    }
    ~Window()
    {
        m_window.reset();
        notes::DayNotes.clear();
        platform::setToday(QDate());
    }

    frmCalendar2 &operator*() { return *m_window; }
    platform::BulletedTextEdit *dayEditor()
    {
        return m_window->findChild<platform::BulletedTextEdit *>(QStringLiteral("Text1_0"));
    }

    // Puts a note of `size` characters in 100-character paragraphs on the selected day and
    // loads it into the day editor, the cursor at its end.
    void loadLongNote(qsizetype size)
    {
        QStringList paragraphs;
        for (qsizetype n = 0; n < size / 100; ++n)
            paragraphs
                << QStringLiteral("Paragraph %1 of a long note").arg(n).leftJustified(98, '.');
        notes::DayNotes.setCell(
            kToday.month(), kToday.day(), kToday.year(), paragraphs.join(QStringLiteral("\r\n")));
        m_window->GetDayInfo();
        dayEditor()->moveCursor(QTextCursor::End);
        dayEditor()->setFocus();
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<frmCalendar2> m_window;
};

void BM_SelectedDayRefresh(benchmark::State &state)
{
    Window window(state.range(0));
    for (auto _ : state)
        (*window).Label1_Change(0);
    state.counters["note_chars"] = double(window.dayEditor()->storedText().size());
}
BENCHMARK(BM_SelectedDayRefresh)->Arg(120)->Arg(2048)->Unit(benchmark::kMicrosecond);

// The store that every keystroke runs: the editor's whole text into the selected cell.
void BM_KeystrokeStore(benchmark::State &state)
{
    Window window(120);
    window.loadLongNote(state.range(0));
    for (auto _ : state)
        (*window).Text1_Change(0);
    state.counters["note_chars"] = double(window.dayEditor()->storedText().size());
}
BENCHMARK(BM_KeystrokeStore)->Arg(30000)->Arg(60000)->Unit(benchmark::kMicrosecond);

// A typed key and its Backspace, as the editor receives them: the edit, the change signal
// and the store, twice per iteration.
void BM_TypeAndEraseKey(benchmark::State &state)
{
    Window window(120);
    window.loadLongNote(state.range(0));
    platform::BulletedTextEdit *editor = window.dayEditor();
    for (auto _ : state) {
        QTest::keyClick(editor, Qt::Key_X);
        QTest::keyClick(editor, Qt::Key_Backspace);
    }
    if (notes::DayNotes.text(kToday.month(), kToday.day(), kToday.year()) != editor->storedText())
        state.SkipWithError("the typed text was not stored");
    state.counters["note_chars"] = double(editor->storedText().size());
}
BENCHMARK(BM_TypeAndEraseKey)->Arg(30000)->Arg(60000)->Unit(benchmark::kMicrosecond);

} // namespace
