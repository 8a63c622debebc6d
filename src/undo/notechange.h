// What a bulk change did to the note table: exactly the cells it rewrote, each with its text
// before and after, and the way back and forth that leaves alone the cells edited since.
#pragma once

#include "calendar/calendar.h"
#include "notes/notetable.h"

#include <QString>
#include <vector>

namespace undo {

// One cell that a bulk change rewrote.
struct CellChange
{
    notes::CellIndex cell;
    QString before;
    QString after;
};

class NoteChange
{
public:
    NoteChange() = default;
    explicit NoteChange(std::vector<CellChange> cells)
        : m_cells(std::move(cells))
    { }

    // The cells whose text differs between two states of the same table, in the table's order
    // (month, day slot, year). Slots of days that a month lacks count like any other.
    static NoteChange between(const notes::NoteTable &before, const notes::NoteTable &after);

    const std::vector<CellChange> &cells() const { return m_cells; }
    bool isEmpty() const { return m_cells.empty(); }

    // What a way back or forth writes, and how many cells it leaves alone because their text
    // was changed since.
    struct Rewrite
    {
        std::vector<calendar::CellText> cells;
        int skipped = 0;
    };
    // The before-texts for the cells of `table` that still hold their after-texts.
    Rewrite revert(const notes::NoteTable &table) const;
    // The after-texts again for the cells that still hold their before-texts.
    Rewrite reapply(const notes::NoteTable &table) const;

private:
    std::vector<CellChange> m_cells;
};

} // namespace undo
