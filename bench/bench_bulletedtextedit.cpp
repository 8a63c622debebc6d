// The editor's storedText() runs at every keystroke: its cost on long notes of 300 and 600
// paragraphs. Loading a note with one long unbroken run, leaving it for a short note and
// loading it again: each grows linearly with the run.
#include "editor/bulletedtextedit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void storedTextOfLongNote(benchmark::State &state)
{
    // Paragraphs of 98 characters and their CR LF: 300 of them make 30,000 characters.
    QStringList paragraphs;
    for (int i = 0; i < state.range(0); ++i)
        paragraphs << QStringLiteral("Paragraph %1 of a long note").arg(i).leftJustified(98, '.');
    const QString note = paragraphs.join(QStringLiteral("\r\n"));
    editor::BulletedTextEdit box;
    box.setSelectionBulleted(true);
    box.setStoredText(note);
    for (auto _ : state)
        benchmark::DoNotOptimize(box.storedText());
    state.counters["chars"] = double(box.storedText().size());
}
BENCHMARK(storedTextOfLongNote)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

const QString kShortNote = QStringLiteral("Lunch at noon\r\nthen the dentist");

// A shown editor with bullets on, as the main window's are.
struct ShownEditor
{
    ShownEditor()
    {
        editor.setSelectionBulleted(true);
        editor.setBulletIndent(10);
        editor.resize(300, 200);
        editor.show();
    }
    editor::BulletedTextEdit editor;
};

void loadLongRun(benchmark::State &state)
{
    const QString run(state.range(0), u'x');
    ShownEditor shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.editor.setStoredText(kShortNote);
        state.ResumeTiming();
        shown.editor.setStoredText(run);
    }
}
BENCHMARK(loadLongRun)->Arg(250'000)->Arg(1'000'000)->Iterations(4)->Unit(benchmark::kMillisecond);

void leaveLongRun(benchmark::State &state)
{
    const QString run(state.range(0), u'x');
    ShownEditor shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.editor.setStoredText(run);
        state.ResumeTiming();
        shown.editor.setStoredText(kShortNote);
    }
}
BENCHMARK(leaveLongRun)->Arg(250'000)->Arg(1'000'000)->Iterations(4)->Unit(benchmark::kMillisecond);

// Back to the long note after leaving it, and undo bringing back a long run typed over.
void reloadLongRun(benchmark::State &state)
{
    const QString run(state.range(0), u'x');
    ShownEditor shown;
    shown.editor.setStoredText(run);
    for (auto _ : state) {
        state.PauseTiming();
        shown.editor.setStoredText(kShortNote);
        state.ResumeTiming();
        shown.editor.setStoredText(run);
    }
}
BENCHMARK(reloadLongRun)
    ->Arg(250'000)
    ->Arg(1'000'000)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

void undoBringsBackLongRun(benchmark::State &state)
{
    const QString run(state.range(0), u'x');
    ShownEditor shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.editor.setStoredText(run);
        shown.editor.selectAll();
        shown.editor.insertPlainText(QStringLiteral("gone"));
        state.ResumeTiming();
        shown.editor.undo();
    }
}
BENCHMARK(undoBringsBackLongRun)
    ->Arg(250'000)
    ->Arg(1'000'000)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

// Many paragraphs: a note of that many short lines shown in a bulleted editor, pasted into
// one, and read back whole as the save reads it.
QString manyParagraphs(qsizetype count, qsizetype width)
{
    QString text;
    text.reserve(count * (width + 2));
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            text += QStringLiteral("\r\n");
        text += QStringLiteral("Line %1 ").arg(i).leftJustified(width, u'.');
    }
    return text;
}

void showManyParagraphs(benchmark::State &state)
{
    const QString note = manyParagraphs(state.range(0), 10);
    ShownEditor shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.editor.setStoredText(QString());
        state.ResumeTiming();
        shown.editor.setStoredText(note);
        QApplication::processEvents();
    }
}
BENCHMARK(showManyParagraphs)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// Until the editor answers again: the pasted text is in, and its layout goes on in steps.
void pasteManyParagraphs(benchmark::State &state)
{
    // Lines of 100 characters: 100,000 of them make 10 MB.
    const QString pasted = manyParagraphs(state.range(0), 100);
    ShownEditor shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.editor.setStoredText(QString());
        QApplication::clipboard()->setText(pasted);
        state.ResumeTiming();
        shown.editor.paste();
        QApplication::processEvents();
    }
}
BENCHMARK(pasteManyParagraphs)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// Runs the events until done() holds; the longest time between two rounds of them so far.
template<typename Done> void runEventsUntil(Done done, qint64 &longestPause)
{
    QElapsedTimer pause;
    pause.start();
    while (!done()) {
        QApplication::processEvents();
        longestPause = std::max(longestPause, pause.restart());
    }
}

// Until the layout has reached the end of the pasted text and the cursor is shown there.
void pasteManyParagraphsUntilCursorShown(benchmark::State &state)
{
    const QString pasted = manyParagraphs(state.range(0), 100);
    ShownEditor shown;
    qint64 longestPause = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.editor.setStoredText(QString());
        QApplication::clipboard()->setText(pasted);
        state.ResumeTiming();
        shown.editor.paste();
        const qsizetype end = pasted.size() - state.range(0); // a break is one character
        runEventsUntil([&] { return shown.editor.textCursor().position() >= end; }, longestPause);
        QApplication::processEvents();
    }
    // The longest time between two rounds of events once the paste has returned.
    state.counters["longest_pause_ms"] = double(longestPause);
}
BENCHMARK(pasteManyParagraphsUntilCursorShown)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// A long note shown and typed into at once, until it is laid out to its end: Qt stops laying it
// out at the key, and the editor lays out the rest itself.
void typeIntoManyParagraphsUntilLaidOut(benchmark::State &state)
{
    const QString note = manyParagraphs(state.range(0), 26);
    ShownEditor shown;
    qint64 longestPause = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.editor.setStoredText(QString());
        state.ResumeTiming();
        shown.editor.setStoredText(note);
        shown.editor.insertPlainText(QStringLiteral("x"));
        const QTextBlock last = shown.editor.document()->lastBlock();
        runEventsUntil([&] { return last.layout()->lineCount() > 0; }, longestPause);
    }
    // The longest time between two rounds of events after the key.
    state.counters["longest_pause_ms"] = double(longestPause);
}
BENCHMARK(typeIntoManyParagraphsUntilLaidOut)
    ->Arg(3'000)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

void storedTextOfHugeNote(benchmark::State &state)
{
    // 20 MB: 200,000 paragraphs of 100 characters.
    ShownEditor shown;
    shown.editor.setStoredText(manyParagraphs(state.range(0), 100));
    for (auto _ : state)
        benchmark::DoNotOptimize(shown.editor.storedText());
}
BENCHMARK(storedTextOfHugeNote)->Arg(200'000)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
