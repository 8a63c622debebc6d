// The words for a day: the same colour rules as the drawing, through cellStyleFor.
#include "daytexts.h"

#include "monthgeometry.h"

#include <QLocale>
#include <QStringList>

namespace grid {

namespace {

bool isWeekend(QDate date)
{
    return date.dayOfWeek() == Qt::Saturday || date.dayOfWeek() == Qt::Sunday;
}

// The colour mark alone, without the weekend's pale yellow, which the weekday says already.
QString markText(QStringView note)
{
    switch (longestMarkRun(note, 4)) {
    case 4:
        return QStringLiteral("marked green");
    case 3:
        return QStringLiteral("marked red");
    case 2:
        return QStringLiteral("marked yellow");
    default:
        return {};
    }
}

} // namespace

QString spokenDate(QDate date)
{
    return QLocale::c().toString(date, QStringLiteral("dddd, MMMM d, yyyy"));
}

QString firstNoteLine(QStringView note)
{
    for (QStringView line : note.tokenize(u'\n')) {
        line = line.trimmed();
        if (!line.isEmpty())
            return line.toString();
    }
    return {};
}

QString dayDescription(QDate date, QStringView note)
{
    QStringList parts;
    if (note.isEmpty() && !isWeekend(date))
        parts << QStringLiteral("no note");
    if (!note.isEmpty())
        parts << QStringLiteral("note");
    if (const QString mark = markText(note); !mark.isEmpty())
        parts << mark;
    if (isWeekend(date))
        parts << QStringLiteral("weekend");
    QString text = parts.join(QStringLiteral(", "));
    if (const QString line = firstNoteLine(note); !line.isEmpty())
        text += QStringLiteral(": ") + line;
    return text;
}

QString dayToolTip(QDate date, QStringView note)
{
    QString text = spokenDate(date);
    if (const QString mark = markText(note); !mark.isEmpty())
        text += QStringLiteral(", ") + mark;
    if (const QString line = firstNoteLine(note); !line.isEmpty())
        text += u'\n' + line;
    return text;
}

} // namespace grid
