// The editor's storedText() runs at every keystroke: its cost on long notes of 300 and 600
// paragraphs.
#include "platform/bulletedtextedit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void storedTextOfLongNote(benchmark::State &state)
{
    // Paragraphs of 98 characters and their CR LF: 300 of them make 30,000 characters.
    QStringList paragraphs;
    for (int i = 0; i < state.range(0); ++i)
        paragraphs << QStringLiteral("Paragraph %1 of a long note").arg(i).leftJustified(98, '.');
    const QString note = paragraphs.join(QStringLiteral("\r\n"));
    platform::BulletedTextEdit box;
    box.setSelectionBulleted(true);
    box.setStoredText(note);
    for (auto _ : state)
        benchmark::DoNotOptimize(box.storedText());
    state.counters["chars"] = double(box.storedText().size());
}
BENCHMARK(storedTextOfLongNote)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

} // namespace
