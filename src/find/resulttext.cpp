// The find results' text.
#include "resulttext.h"

#include "platform/showndates.h"

#include <QCoreApplication>

namespace find {

QString resultDayText(QDate day)
{
    return platform::shortDate(day);
}

QString highlightedLine(const LineMatch &match)
{
    const QStringView line(match.line);
    return line.first(match.start).toString().toHtmlEscaped() + QStringLiteral("<b>")
        + line.sliced(match.start, match.length).toString().toHtmlEscaped() + QStringLiteral("</b>")
        + line.sliced(match.start + match.length).toString().toHtmlEscaped();
}

QString countText(std::size_t days, bool inToDo, QStringView typed)
{
    if (days == 0 && !inToDo)
        return QCoreApplication::translate("find", "No day holds “%1”").arg(typed);
    if (days == 0)
        return QCoreApplication::translate("find", "The To Do list");
    const QString count = days == 1 ? QCoreApplication::translate("find", "1 day")
                                    : QCoreApplication::translate("find", "%1 days").arg(days);
    return inToDo ? QCoreApplication::translate("find", "%1 and the To Do list").arg(count) : count;
}

} // namespace find
