// The three-way merge of two copies of the notes.
#include "merge.h"

#include <algorithm>
#include <tuple>

namespace recovery {

namespace {

// The records that name no cell: no editing reaches them, so one that is missing on this side
// was never deleted here. The other copy's records stand, in their order; a record this side
// added to the base (from a recovery) follows them unless the other copy added it too.
QList<notes::KeptRecord> mergeKept(const QList<notes::KeptRecord> &base,
    const QList<notes::KeptRecord> &mine, const QList<notes::KeptRecord> &theirs)
{
    // Each record of `from` that `less` does not match, each of `less` matching at most once.
    const auto without = [](const QList<notes::KeptRecord> &from, QList<notes::KeptRecord> less) {
        QList<notes::KeptRecord> rest;
        for (const notes::KeptRecord &record : from) {
            if (const qsizetype at = less.indexOf(record); at >= 0)
                less.remove(at);
            else
                rest.append(record);
        }
        return rest;
    };
    // The usual case, and the one of a file by a program with a wider range, which may keep
    // thousands of them: this side has the records read.
    if (mine == base)
        return theirs;
    QList<notes::KeptRecord> merged = theirs;
    merged.append(without(without(mine, base), without(theirs, base)));
    return merged;
}

} // namespace

// Merges two copies of the notes against their common base, with one text rule serving the To Do
// text and each day slot alike. mergeNotes walks the slots, lets mergeText choose or join the
// texts, and gathers the slots that were joined.
QString mergeText(const QString &base, const QString &mine, const QString &theirs, bool *keptBoth)
{
    *keptBoth = false;
    if (mine == theirs || theirs == base)
        return mine;
    if (mine == base)
        return theirs;
    // Past the checks above, both sides differ from the base and from each other, so an empty side
    // is a deletion against an edit: base "a", mine "", theirs "b" gives "b".
    if (mine.isEmpty())
        return theirs;
    if (theirs.isEmpty())
        return mine;
    *keptBoth = true;
    static const QString between
        = QStringLiteral("\r\n") + QString::fromUtf16(kAlsoWrittenLine) + QStringLiteral("\r\n");
    return mine + between + theirs;
}

MergeResult mergeNotes(const NoteSide &base, const NoteSide &mine, const NoteSide &theirs)
{
    MergeResult result;
    result.toDo = mergeText(base.toDo, mine.toDo, theirs.toDo, &result.toDoKeptBoth);
    // Year innermost for the table's order; the days that kept both are sorted at the end.
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= notes::kDaySlots; ++d) {
            for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y) {
                const QString &mineText = *mine.notes.cell(m, d, y);
                const QString &theirsText = *theirs.notes.cell(m, d, y);
                if (mineText.isEmpty() && theirsText.isEmpty())
                    continue;
                bool both = false;
                result.notes.setCell(
                    m, d, y, mergeText(*base.notes.cell(m, d, y), mineText, theirsText, &both));
                if (both)
                    result.keptBoth.append({m, d, y});
            }
        }
    }
    result.notes.setKeptRecords(
        mergeKept(base.notes.keptRecords(), mine.notes.keptRecords(), theirs.notes.keptRecords()));
    std::sort(result.keptBoth.begin(), result.keptBoth.end(), [](const auto &a, const auto &b) {
        return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
    });
    return result;
}

CopyFault copyFault(const notes::DataFileHeader &header)
{
    if (header.records == 0)
        return CopyFault::NoRecord;
    return header.geometryLinesInForm ? CopyFault::None : CopyFault::NotDataFile;
}

} // namespace recovery
