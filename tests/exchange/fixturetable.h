// A small note table with the texts that iCalendar and Markdown must carry unchanged: commas,
// semicolons, backslashes, letters beyond ASCII, several paragraphs and a note of 2 KB.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <QString>

namespace fixture {

inline QString longNote()
{
    QString note;
    for (int i = 0; note.size() < 2048; ++i)
        note += QStringLiteral("Zeile %1: Grüße aus Köln, ½ Tag; naïve café \\ ").arg(i);
    return note.left(2048);
}

inline void fill(notes::NoteTable &t)
{
    t.setNote(QDate(1988, 1, 1), QStringLiteral("New year"));
    t.setNote(QDate(2002, 9, 22),
        QStringLiteral("Lunch with Anna, Ben; and Carl!!!\r\nC:\\Garden\\path is muddy\r\n\r\n"
                       "Größe: 5 — *very* [big] #1"));
    t.setNote(QDate(2002, 9, 23), QStringLiteral("\r\nSecond day, the first line empty"));
    t.setNote(QDate(2003, 2, 14), QStringLiteral("Valentine's"));
    t.setNote(QDate(2038, 12, 31), longNote());
    // February 30 is a slot of the table, no day: nothing exports it.
    t.setCell(2, 30, 2002, QStringLiteral("not a day"));
}

inline const QString kToDo = QStringLiteral("Renew the passport\r\n\r\nBook the dentist, at 9");

// The days fill() gives a note, in date order.
inline const QDate kDays[] = {QDate(1988, 1, 1), QDate(2002, 9, 22), QDate(2002, 9, 23),
    QDate(2003, 2, 14), QDate(2038, 12, 31)};

} // namespace fixture
