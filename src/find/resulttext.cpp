// The find results' text.
#include "resulttext.h"

#include <QLocale>

namespace find {

// Builds the strings shown for find results, with English day and month names from the C locale on
// every system.
QString resultDayText(QDate day)
{
    return QLocale::c().toString(day, u"ddd, MMM d, yyyy");
}

QString highlightedLine(const LineMatch &match)
{
    const QStringView line(match.line);
    // Cut first, then escaped piece by piece: start and length count characters of the raw line,
    // and escaping an ampersand beforehand would shift every position after it.
    return line.first(match.start).toString().toHtmlEscaped() + QStringLiteral("<b>")
        + line.sliced(match.start, match.length).toString().toHtmlEscaped() + QStringLiteral("</b>")
        + line.sliced(match.start + match.length).toString().toHtmlEscaped();
}

QString countText(std::size_t days, bool inToDo, QStringView typed)
{
    if (days == 0 && !inToDo)
        return QStringLiteral("No day holds “%1”").arg(typed);
    // Zero days at this point means that the To Do list alone matched.
    if (days == 0)
        return QStringLiteral("The To Do list");
    const QString count = days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(days);
    return inToDo ? count + QStringLiteral(" and the To Do list") : count;
}

} // namespace find
