// The injectable clock behind today().
#include "clock.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {
namespace {

// Keeps one overriding date, read from the environment at the first call and replaceable at run
// time; today() returns it while it is valid and the system's date otherwise.
QDate &fixedToday()
{
    static QDate fixed = [] {
        const QByteArray env = qgetenv("DENDRA_CALENDAR_TODAY");
        return env.isEmpty() ? QDate() : QDate::fromString(QString::fromLatin1(env), Qt::ISODate);
    }();
    return fixed;
}

} // namespace

QDate today()
{
    const QDate fixed = fixedToday();
    return fixed.isValid() ? fixed : QDate::currentDate();
}

void setToday(const QDate &date)
{
    fixedToday() = date;
}

} // namespace platform
