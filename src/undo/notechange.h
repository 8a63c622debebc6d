// What a bulk change did to the note table: exactly the cells it rewrote, each with its text
// before and after, and the way back and forth that leaves alone the cells edited since.
#pragma once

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

    // Writes the before-texts back into the cells that still hold their after-texts; returns
    // how many cells it left alone because their text was changed since.
    int revert(notes::NoteTable &table) const;
    // Writes the after-texts again into the cells that still hold their before-texts; returns
    // how many cells it left alone.
    int reapply(notes::NoteTable &table) const;

private:
    std::vector<CellChange> m_cells;
};

} // namespace undo
