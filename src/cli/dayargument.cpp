// Reading a date typed on the command line.
#include "dayargument.h"

#include "notes/notetable.h"

#include <QCoreApplication>
#include <QLocale>

namespace cli {

// Tries the three relative words on the trimmed text first and hands anything else to the Go to
// Date parser, so both ways end in a date or an error.
find::TypedDate readDayArgument(QStringView text, QDate today)
{
    const QStringView word = text.trimmed();
    struct Relative
    {
        const char16_t *word;
        int days;
    };
    static constexpr Relative relative[] = {{u"today", 0}, {u"yesterday", -1}, {u"tomorrow", 1}};
    for (const Relative &r : relative) {
        if (word.compare(QStringView(r.word), Qt::CaseInsensitive) != 0)
            continue;
        const QDate day = today.addDays(r.days);
        // Tomorrow, asked on December 31, 2038, falls outside the calendar and gives the error.
        if (notes::holdsDay(day))
            return {day, {}};
        return {QDate(),
            QCoreApplication::translate(
                "find", "The calendar holds January 1, 1988 to December 31, 2038.")};
    }
    return find::parseTypedDate(word, QLocale());
}

} // namespace cli
