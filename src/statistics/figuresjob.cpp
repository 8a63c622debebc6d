// FiguresJob: a year of the diary per step, steps in slices well inside a frame.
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
    m_nextYear = notes::kFirstYear;
    m_days.clear();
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
    while (m_nextYear <= notes::kLastYear && clock.nsecsElapsed() < kSliceNs) {
        const auto year = m_counts.dayCounts(
            m_table, QDate(m_nextYear, 1, 1), QDate(m_nextYear, 12, 31), m_countRepeated);
        m_days.insert(m_days.end(), year.begin(), year.end());
        ++m_nextYear;
    }
    if (m_nextYear <= notes::kLastYear)
        return;
    m_slices.stop();
    m_figures = figuresOf(m_days, notes::firstDay(), platform::today());
    m_days.clear();
    emit finished(*m_figures);
}

} // namespace statistics
