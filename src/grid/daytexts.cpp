// The words for a day: the same colour rules as the drawing, through cellStyleFor.
#include "daytexts.h"

#include "monthgeometry.h"
#include "platform/showndates.h"

#include <QCoreApplication>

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
        return QCoreApplication::translate("grid", "marked green");
    case 3:
        return QCoreApplication::translate("grid", "marked red");
    case 2:
        return QCoreApplication::translate("grid", "marked yellow");
    default:
        return {};
    }
}

} // namespace

QString spokenDate(QDate date)
{
    return platform::longDate(date);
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

QString dayDescription(QDate date, QStringView note, const QStringList &more)
{
    QStringList parts;
    if (note.isEmpty() && !isWeekend(date))
        parts << QCoreApplication::translate("grid", "no note");
    if (!note.isEmpty())
        parts << QCoreApplication::translate("grid", "note");
    if (const QString mark = markText(note); !mark.isEmpty())
        parts << mark;
    if (isWeekend(date))
        parts << QCoreApplication::translate("grid", "weekend");
    parts << more;
    QString text = parts.join(QStringLiteral(", "));
    if (const QString line = firstNoteLine(note); !line.isEmpty())
        //: What a day's cell says %1, then its note's first line %2
        text = QCoreApplication::translate("grid", "%1: %2").arg(text, line);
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
