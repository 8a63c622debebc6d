// The preview of adding and removing an annual event.
#include "eventpreview.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace events {
namespace {

// Works out which days an annual event would be added to or removed from, leaving the note table
// untouched, and turns the answer into display text. For an addition, the days from addedEventDays
// are the input of addPreviewText. For a removal, previewRemoval scans the table once, and its
// result serves both removalPreviewText and removeButtonText. Lines within a note are taken to be
// separated by the CR LF pair defined here.
const QString kCrLf = QStringLiteral("\r\n");

// The preview's texts, under one translation context.
struct EventPreview
{
    Q_DECLARE_TR_FUNCTIONS(events::EventPreview)
};

// Counts are written with the program's language's thousands separators.
QString count(int n, const char *one, const char *many)
{
    return EventPreview::tr(n == 1 ? one : many).arg(QLocale().toString(n));
}

// "Thu, Sep 22, 1988"; a slot of a day that the month lacks has no weekday. Put together from
// the names of the program's language, as a preview lists up to 1,581 days and QLocale reads
// its format at every call.
QString dayText(int year, int month, int day)
{
    const QLocale locale;
    const QDate date(year, month, day);
    const QString monthName = locale.monthName(month, QLocale::ShortFormat);
    if (!date.isValid()) {
        //: A day that the month lacks: month %1, day %2, year %3: "Feb 30, 1989"
        return EventPreview::tr("%1 %2, %3")
            .arg(monthName, QString::number(day), QString::number(year));
    }
    //: Weekday %1, month %2, day %3, year %4: "Thu, Sep 22, 1988"
    return EventPreview::tr("%1, %2 %3, %4")
        .arg(locale.dayName(date.dayOfWeek(), QLocale::ShortFormat), monthName,
            QString::number(day), QString::number(year));
}

// The line with the event in bold; a long line shows only the part around it.
QString lineHtml(const RemovedFromDay &day)
{
    constexpr qsizetype kBefore = 30;
    constexpr qsizetype kAfter = 50;
    // With an event of 10 characters at position 40 of a 200-character line, from is 10 and to is
    // 100, so both ends get an ellipsis.
    const qsizetype from = std::max<qsizetype>(0, day.eventStart - kBefore);
    const qsizetype to = std::min(day.line.size(), day.eventStart + day.eventLength + kAfter);
    const QString ellipsis = QStringLiteral("…");
    // Each piece is escaped on its own, so markup typed in a note shows as text and only the bold
    // tags added here take effect.
    return (from > 0 ? ellipsis : QString())
        + day.line.mid(from, day.eventStart - from).toHtmlEscaped() + QStringLiteral("<b>")
        + day.line.mid(day.eventStart, day.eventLength).toHtmlEscaped() + QStringLiteral("</b>")
        + day.line.mid(day.eventStart + day.eventLength, to - day.eventStart - day.eventLength)
              .toHtmlEscaped()
        + (to < day.line.size() ? ellipsis : QString());
}

} // namespace

std::vector<QDate> addedEventDays(EventKind kind, const QDate &selected)
{
    std::vector<QDate> days;
    if (!selected.isValid())
        return days;
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year) {
        // The month is that of the selected date; only the day can differ from year to year, and a
        // year without one is left out.
        if (const auto day = eventDayInYear(kind, selected, year))
            days.emplace_back(year, selected.month(), *day);
    }
    return days;
}

RemovalPreview previewRemoval(const notes::NoteTable &table, int month, const QString &event)
{
    RemovalPreview preview;
    // An empty search text would be found at position 0 of every note.
    if (event.isEmpty())
        return preview;
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year) {
        for (int day = 1; day <= notes::kDaySlots; ++day) {
            const QString *note = table.cell(month, day, year);
            // Most notes do not hold the event; one search passes over them.
            const qsizetype first = note ? note->indexOf(event) : -1;
            if (first < 0)
                continue;
            const EventRemoval removal = withEventRemoved(*note, event);
            // withEventRemoved decides what counts as a copy; a note that merely contains the text
            // but loses nothing is not listed.
            if (removal.copies == 0)
                continue;
            // A match at 0 is handled apart because lastIndexOf takes a start of -1 as the last
            // character. In "Tea", CR LF, "Birthday Ann", the event "Ann" is found at 14 and the
            // break at 3, so the line starts at 5 and eventStart is 9.
            const qsizetype lineStart = first == 0 ? 0 : [&] {
                const qsizetype br = note->lastIndexOf(kCrLf, first - 1);
                return br < 0 ? 0 : br + 2;
            }();
            qsizetype lineEnd = note->indexOf(kCrLf, first);
            if (lineEnd < 0)
                lineEnd = note->size();
            preview.copies += removal.copies;
            // An event that runs over several lines is cut at the end of its first line, so the
            // bold part stays within the stored line.
            preview.days.push_back(
                {{month, day, year}, removal.copies, note->mid(lineStart, lineEnd - lineStart),
                    first - lineStart, std::min(event.size(), lineEnd - first)});
        }
    }
    return preview;
}

PreviewText addPreviewText(const std::vector<QDate> &days)
{
    PreviewText text;
    text.summary = count(int(days.size()),
        QT_TRANSLATE_NOOP("events::EventPreview", "Goes in front of the note of %1 day:"),
        QT_TRANSLATE_NOOP("events::EventPreview", "Goes in front of the notes of %1 days:"));
    QStringList lines;
    for (const QDate &day : days)
        lines.append(dayText(day.year(), day.month(), day.day()));
    text.listHtml = lines.join(QStringLiteral("<br>"));
    return text;
}

PreviewText removalPreviewText(const RemovalPreview &preview, int month, const QString &event)
{
    PreviewText text;
    if (event.isEmpty())
        return text;
    if (preview.days.empty()) {
        text.summary
            = EventPreview::tr("No day in %1 holds “%2”").arg(QLocale().monthName(month), event);
        return text;
    }
    text.summary
        = EventPreview::tr("Deletes %1 from %2:")
              .arg(count(preview.copies, QT_TRANSLATE_NOOP("events::EventPreview", "%1 copy"),
                       QT_TRANSLATE_NOOP("events::EventPreview", "%1 copies")),
                  count(int(preview.days.size()),
                      QT_TRANSLATE_NOOP("events::EventPreview", "%1 day"),
                      QT_TRANSLATE_NOOP("events::EventPreview", "%1 days")));
    QStringList lines;
    for (const RemovedFromDay &day : preview.days)
        lines.append(dayText(day.cell.year, day.cell.month, day.cell.day) + QStringLiteral(": ")
            + lineHtml(day));
    text.listHtml = lines.join(QStringLiteral("<br>"));
    return text;
}

QString removeButtonText(const RemovalPreview &preview)
{
    if (preview.days.empty())
        return EventPreview::tr("Remove");
    return EventPreview::tr("Remove from %1")
        .arg(count(int(preview.days.size()), QT_TRANSLATE_NOOP("events::EventPreview", "%1 day"),
            QT_TRANSLATE_NOOP("events::EventPreview", "%1 days")));
}

} // namespace events
