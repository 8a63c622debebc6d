// FiguresJob: the figures of the whole diary, counted a slice at a time on the event loop so
// that a person typing never waits for them.
#pragma once

#include "diarycounts.h"
#include "figures.h"

#include <QObject>
#include <QTimer>
#include <optional>
#include <vector>

namespace statistics {

class FiguresJob : public QObject
{
    Q_OBJECT
public:
    // Counts the table's notes through `counts`, which the caller keeps between runs.
    FiguresJob(const notes::NoteTable &table, DiaryCounts &counts, QObject *parent = nullptr);

    bool isRunning() const { return m_slices.isActive(); }
    // The figures of the last finished run; none before the first or while the notes changed.
    const std::optional<Figures> &figures() const { return m_figures; }

public slots:
    // Starts again from the first year, dropping the figures of an earlier run.
    void start(bool countRepeated);
    // Runs what is left at once.
    void finish();

signals:
    void finished(const statistics::Figures &figures);

private:
    void slice();

    const notes::NoteTable &m_table;
    DiaryCounts &m_counts;
    QTimer m_slices;
    bool m_countRepeated = false;
    int m_nextMonth = 0; // counted from January of the first year
    std::optional<Figures> m_figures;
};

} // namespace statistics
