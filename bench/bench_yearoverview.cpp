// The Year Overview on the full store (a 2 KB note on every day from 1988 to 2038, 18,628
// notes): opening it with the notes counted afresh and with the counts kept from an earlier
// opening, a key in it (a day, a month's border, a year), the whole diary's figures afresh and
// kept, the longest slice of them, and the year page written to a PDF.
#include "calendar/calendar.h"
#include "fullstore.h"
#include "notes/datafile.h"
#include "platform/clock.h"
#include "printing/printyear.h"
#include "statistics/figures.h"
#include "statistics/figuresjob.h"
#include "yearoverview/smallmonth.h"
#include "yearoverview/yearoverviewwindow.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr qsizetype kNoteSize = 2048;
const QDate kToday(2002, 9, 22);

// The store read from its file, as the program's is at start-up.
calendar::Calendar &fullStore()
{
    static calendar::Calendar *store = [] {
        auto *c = new calendar::Calendar;
        notes::NoteTable table;
        notes::readDataFile(benchdata::fullStoreFile(kNoteSize), table);
        c->reload(std::move(table), QString(), false);
        platform::setToday(kToday);
        return c;
    }();
    return *store;
}

std::unique_ptr<yearoverview::YearOverviewWindow> openOverview(statistics::DiaryCounts &counts)
{
    auto window
        = std::make_unique<yearoverview::YearOverviewWindow>(fullStore(), counts, Qt::Sunday);
    window->setSelectedDate(kToday);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    return window;
}

void BM_OpenOverviewCountingAfresh(benchmark::State &state)
{
    for (auto _ : state) {
        statistics::DiaryCounts counts;
        benchmark::DoNotOptimize(openOverview(counts).get());
    }
}
BENCHMARK(BM_OpenOverviewCountingAfresh)->Unit(benchmark::kMillisecond);

void BM_OpenOverviewAgain(benchmark::State &state)
{
    statistics::DiaryCounts counts;
    openOverview(counts);
    for (auto _ : state)
        benchmark::DoNotOptimize(openOverview(counts).get());
}
BENCHMARK(BM_OpenOverviewAgain)->Unit(benchmark::kMillisecond);

// Right within September, Right over September 30 into October, PageDown into the next year;
// each key and back again, so the window stays where it was.
void BM_OverviewKey(benchmark::State &state)
{
    static const std::pair<QDate, Qt::Key> keys[] = {
        {kToday, Qt::Key_Right}, {QDate(2002, 9, 30), Qt::Key_Right}, {kToday, Qt::Key_PageDown}};
    const auto [from, key] = keys[state.range(0)];
    statistics::DiaryCounts counts;
    auto window = openOverview(counts);
    window->setSelectedDate(from);
    const QDate to = window->selectedDate().addDays(key == Qt::Key_PageDown ? 365 : 1);
    for (auto _ : state) {
        QTest::keyClick(window->month(from.month()), key);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (window->selectedDate() != to)
            state.SkipWithError("the key did not move the selection");
        window->setSelectedDate(from);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(key == Qt::Key_PageDown ? "PageDown"
            : from.day() == 30             ? "Right, new month"
                                           : "Right");
}
BENCHMARK(BM_OverviewKey)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void diaryFigures(benchmark::State &state, statistics::DiaryCounts &counts)
{
    const auto days
        = counts.dayCounts(fullStore().notes(), notes::firstDay(), notes::lastDay(), false);
    const statistics::Figures f = statistics::figuresOf(days, notes::firstDay(), kToday);
    benchmark::DoNotOptimize(f.words);
    state.counters["days"] = f.days;
}

void BM_DiaryFiguresAfresh(benchmark::State &state)
{
    for (auto _ : state) {
        statistics::DiaryCounts counts;
        diaryFigures(state, counts);
    }
}
BENCHMARK(BM_DiaryFiguresAfresh)->Unit(benchmark::kMillisecond);

// After a note changed: the counts kept, the changed note and its day's other years looked at
// again.
void BM_DiaryFiguresKept(benchmark::State &state)
{
    statistics::DiaryCounts counts;
    diaryFigures(state, counts);
    calendar::Calendar &store = fullStore();
    const QString before = store.note(kToday);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.setNote(kToday, before + QString::number(++n));
        state.ResumeTiming();
        diaryFigures(state, counts);
    }
    store.setNote(kToday, before);
}
BENCHMARK(BM_DiaryFiguresKept)->Unit(benchmark::kMillisecond);

// The whole diary in slices on the event loop, as the overview counts it: the time to the
// figures and the longest time the event loop waited for a slice.
void BM_DiaryFiguresInSlices(benchmark::State &state)
{
    double longest = 0;
    for (auto _ : state) {
        statistics::DiaryCounts counts;
        statistics::FiguresJob job(fullStore().notes(), counts);
        job.start(false);
        QElapsedTimer slice;
        while (job.isRunning()) {
            slice.start();
            QCoreApplication::processEvents();
            longest = std::max(longest, double(slice.nsecsElapsed()) / 1e6);
        }
    }
    state.counters["longest_slice_ms"] = longest;
}
BENCHMARK(BM_DiaryFiguresInSlices)->Unit(benchmark::kMillisecond);

void BM_YearPageToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2002.pdf"));
    printing::MonthlyDays days{};
    days.fill(30);
    for (auto _ : state) {
        if (!printing::writeYearPdf(path, fullStore().notes(), 2002, days))
            state.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(BM_YearPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace
