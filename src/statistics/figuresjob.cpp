// FiguresJob: a month of the diary's notes looked at per step, steps in slices well inside a
// frame; then, every note known, the figures in one step.
#include "figuresjob.h"

#include "platform/clock.h"

#include <QElapsedTimer>

namespace statistics {

namespace {

constexpr qint64 kSliceNs = 8'000'000;

} // namespace

FiguresJob::FiguresJob(const notes::NoteTable &table, DiaryCounts &counts, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_counts(counts)
{
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &FiguresJob::slice);
}

void FiguresJob::start(bool countRepeated)
{
    m_countRepeated = countRepeated;
    m_nextMonth = 0;
    m_figures.reset();
    m_slices.start();
}

void FiguresJob::finish()
{
    while (isRunning())
        slice();
}

void FiguresJob::slice()
{
    QElapsedTimer clock;
    clock.start();
    // Every month of every year, then the repeated text of each month of the year (none when
    // it counts as writing).
    constexpr int kMonths = 12 * notes::kYears;
    const int steps = kMonths + (m_countRepeated ? 0 : 12);
    while (m_nextMonth < steps && clock.nsecsElapsed() < kSliceNs) {
        if (m_nextMonth < kMonths)
            m_counts.prepareMonth(
                m_table, notes::kFirstYear + m_nextMonth / 12, m_nextMonth % 12 + 1);
        else
            m_counts.prepareRepeated(m_nextMonth - kMonths + 1);
        ++m_nextMonth;
    }
    // The figures wait for a slice of their own: with every note looked at, they take a few
    // milliseconds.
    if (m_nextMonth < steps || clock.nsecsElapsed() >= kSliceNs / 2)
        return;
    m_slices.stop();
    const auto days
        = m_counts.dayCounts(m_table, notes::firstDay(), notes::lastDay(), m_countRepeated);
    m_figures = figuresOf(days, notes::firstDay(), platform::today());
    emit finished(*m_figures);
}

} // namespace statistics
