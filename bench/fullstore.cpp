// The benchmarks' full store.
#include "fullstore.h"

#include "notes/datafile.h"

#include <QDate>

namespace benchdata {

QString sampleNote(qsizetype size, int tag)
{
    // Made once and shared by every call, since a full store asks for thousands of notes.
    static const QString line
        = QStringLiteral("Call Anna about the garden party, buy bread and milk");
    QString note = QString::number(tag) + u' ';
    if (tag % 5 == 0)
        note += QStringLiteral("!! ");
    while (note.size() + line.size() + 2 < size)
        note += line + QStringLiteral("\r\n");
    // For size 120 and tag 5, the prefix "5 !! " takes 5 characters and two 54-character lines
    // bring the note to 113, so this adds the first 7 of the line.
    note += line.left(size - note.size());
    return note;
}

void fillFullStore(notes::NoteTable &table, qsizetype noteSize)
{
    // Counts days from the first of January of kFirstYear and serves as each note's tag, so
    // neighbouring days never hold equal text.
    int n = 0;
    for (QDate d(notes::kFirstYear, 1, 1); d.year() <= notes::kLastYear; d = d.addDays(1))
        table.setCell(d.month(), d.day(), d.year(), sampleNote(noteSize, n++));
}

QString sampleToDo()
{
    return QStringLiteral("Renew the passport\r\nBook the dentist\r\nTax return");
}

QByteArray fullStoreFile(qsizetype noteSize)
{
    notes::NoteTable table;
    fillFullStore(table, noteSize);
    return notes::writeDataFile(table, sampleToDo(), notes::WindowGeometry{1335, 870, 12000, 7000});
}

} // namespace benchdata
