// The recorded bulk change of the note table and its way back and forth.
#include "notechange.h"

namespace undo {
namespace {

// Moves every cell that still holds its `from` text to its `to` text; a cell holding anything
// else was edited since and is kept.
int rewrite(notes::NoteTable &table, const std::vector<CellChange> &cells,
    QString CellChange::*from, QString CellChange::*to)
{
    int skipped = 0;
    for (const CellChange &c : cells) {
        const QString *now = table.cell(c.cell);
        if (now && *now == c.*from)
            table.setCell(c.cell, c.*to);
        else
            ++skipped;
    }
    return skipped;
}

} // namespace

NoteChange NoteChange::between(const notes::NoteTable &before, const notes::NoteTable &after)
{
    std::vector<CellChange> cells;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= notes::kDaySlots; ++day) {
            for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year) {
                const QString &was = *before.cell(month, day, year);
                const QString &is = *after.cell(month, day, year);
                // A cell the change did not touch still shares its text with the copy, so most
                // cells are passed over without reading their characters.
                if (was.constData() == is.constData() && was.size() == is.size())
                    continue;
                if (was != is)
                    cells.push_back({{month, day, year}, was, is});
            }
        }
    }
    return NoteChange(std::move(cells));
}

int NoteChange::revert(notes::NoteTable &table) const
{
    return rewrite(table, m_cells, &CellChange::after, &CellChange::before);
}

int NoteChange::reapply(notes::NoteTable &table) const
{
    return rewrite(table, m_cells, &CellChange::before, &CellChange::after);
}

} // namespace undo
