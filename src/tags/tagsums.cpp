// The sums of a numeric tag.
#include "tagsums.h"

#include "platform/showndates.h"
#include "tagtext.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace tags {

namespace {

// A sum as a person writes it: 42.3, not 42.29999999999.
QString numberText(double value)
{
    // Rounding to six decimals removes the error that adding doubles leaves: 0.1 + 0.2 shows as
    // 0.3. The 'g' format writes no trailing zeros.
    return QLocale().toString(std::round(value * 1e6) / 1e6, 'g', 15);
}

} // namespace

TagSums sumTag(
    const notes::NoteTable &table, const TagIndex &index, const QString &key, QDate inMonth)
{
    TagSums sums;
    // The index only says which days to read; the numbers come from the notes themselves. A day
    // with "#run 5.2, #run 3" adds 8.2.
    for (const QDate day : index.days(key)) {
        if (day.year() != inMonth.year())
            continue;
        const QString &note = table.note(day);
        for (const TagSpan &span : findTags(note)) {
            if (tagKey(QStringView(note).sliced(span.start, span.length)) != key)
                continue;
            const auto value = numberAfter(note, span);
            if (!value)
                continue;
            // Set by a written 0 too, and by a number in another month of the year, so the month's
            // sum may be shown as 0.
            sums.numbered = true;
            sums.year += *value;
            if (day.month() == inMonth.month())
                sums.month += *value;
        }
    }
    return sums;
}

QString sumsText(const QString &shownTag, const TagSums &sums, QDate inMonth)
{
    if (!sums.numbered)
        return {};
    // QString::number writes the year without a group separator, 2003 and not 2,003.
    return QCoreApplication::translate("tags", "%1: %2 in %3, %4 in %5")
        .arg(shownTag, numberText(sums.month), platform::monthAndYear(inMonth),
            numberText(sums.year), QString::number(inMonth.year()));
}

} // namespace tags
