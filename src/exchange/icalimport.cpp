// The iCalendar import: entries placed on days through libical's times, zones and recurrence.
#include "exchange/icalimport.h"

#include "exchange/icalexport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <array>
#include <optional>
#include <set>

namespace exchange {

namespace {

// The texts of this file, in the translation context of the exchange.
struct Exchange
{
    Q_DECLARE_TR_FUNCTIONS(exchange)
};

// A rule of every minute would otherwise put 27 million texts into the notes.
constexpr std::size_t kMaxOccurrences = 100000;

// The share of the progress that reading the file takes; placing the entries takes the rest.
constexpr qint64 kProgressTotal = 1000;
constexpr qint64 kReadShare = 800;

// A time of an entry as it falls in the local zone: a day, and the time of day unless the
// entry lasts all day.
struct LocalTime
{
    QDate day;
    std::optional<QTime> time;
};

QDate dateOf(const icaltimetype &t)
{
    return QDate(t.year, t.month, t.day);
}

bool isValidTime(const icaltimetype &t)
{
    return dateOf(t).isValid()
        && (t.is_date || QTime::isValid(t.hour, t.minute, std::min(t.second, 59)));
}

LocalTime localTime(icaltimetype t, const QTimeZone &local)
{
    if (t.is_date)
        return {dateOf(t), std::nullopt};
    const QTime clock(t.hour, t.minute, std::min(t.second, 59));
    if (!icaltime_is_utc(t) && !t.zone) // floating: the same wall-clock time everywhere
        return {dateOf(t), clock};
    t = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
    const QDateTime there
        = QDateTime(dateOf(t), QTime(t.hour, t.minute, std::min(t.second, 59)), QTimeZone::utc())
              .toTimeZone(local);
    return {there.date(), there.time()};
}

// iCalendar's LF between paragraphs made the note's CR LF.
QString noteText(const char *icalText)
{
    QString text = QString::fromUtf8(icalText);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\n', QLatin1String("\r\n"));
    return text;
}

QString propertyTexts(icalcomponent *c, icalproperty_kind kind)
{
    QStringList texts;
    for (icalproperty *p = icalcomponent_get_first_property(c, kind); p;
         p = icalcomponent_get_next_property(c, kind)) {
        texts.append(noteText(kind == ICAL_DESCRIPTION_PROPERTY ? icalproperty_get_description(p)
                                                                : icalproperty_get_summary(p)));
    }
    texts.removeAll(QString());
    return texts.join(QLatin1String("\r\n"));
}

bool isDone(icalcomponent *c)
{
    const icalproperty_status status = icalcomponent_get_status(c);
    if (status == ICAL_STATUS_COMPLETED || status == ICAL_STATUS_CANCELLED)
        return true;
    if (icalcomponent_get_first_property(c, ICAL_COMPLETED_PROPERTY))
        return true;
    icalproperty *percent = icalcomponent_get_first_property(c, ICAL_PERCENTCOMPLETE_PROPERTY);
    return percent && icalproperty_get_percentcomplete(percent) >= 100;
}

// A time of an RDATE or EXDATE in its own TZID, else in that of DTSTART: calendars leave the
// TZID off when it is the start's.
icaltimetype timeOfProperty(
    icalproperty *p, icalcomponent *entry, icaltimetype value, const icaltimetype &start)
{
    if (value.is_date || icaltime_is_utc(value))
        return value;
    const icaltimetype resolved = icalproperty_get_datetime_with_component(p, entry);
    if (resolved.zone || icaltime_is_utc(resolved))
        return resolved;
    value.zone = start.zone;
    return value;
}

bool excluded(const icaltimetype &occurrence, const std::vector<icaltimetype> &exdates)
{
    for (const icaltimetype &ex : exdates) {
        if (ex.is_date ? dateOf(ex) == dateOf(occurrence) : icaltime_compare(ex, occurrence) == 0)
            return true;
    }
    return false;
}

// Every start of the entry within the table's years (a day's margin either side for the
// zones), in the order found: DTSTART, then each rule's and each RDATE's, less the EXDATEs.
std::vector<icaltimetype> occurrences(icalcomponent *entry, const icaltimetype &start)
{
    std::vector<icaltimetype> exdates;
    for (icalproperty *p = icalcomponent_get_first_property(entry, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(entry, ICAL_EXDATE_PROPERTY))
        exdates.push_back(timeOfProperty(p, entry, icalproperty_get_exdate(p), start));

    std::vector<icaltimetype> found;
    std::set<std::array<int, 7>> seen; // in UTC, so that a time found twice counts once
    const auto add = [&](const icaltimetype &t) {
        if (icaltime_is_null_time(t) || found.size() >= kMaxOccurrences || excluded(t, exdates))
            return;
        const icaltimetype u = t.is_date || !t.zone
            ? t
            : icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
        if (seen.insert({u.year, u.month, u.day, u.hour, u.minute, u.second, u.is_date}).second)
            found.push_back(t);
    };
    add(start);

    icaltimetype from = start;
    from.year = notes::firstDay().year() - 1;
    from.month = 12;
    from.day = 30;
    const QDate until = notes::lastDay().addDays(1);
    for (icalproperty *p = icalcomponent_get_first_property(entry, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(entry, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        icalrecur_iterator *it = icalrecur_iterator_new(rule, start);
        if (!it)
            continue;
        // Skipping the years before the range is allowed only for a rule without COUNT.
        if (rule.count == 0 && icaltime_compare(start, from) < 0)
            icalrecur_iterator_set_start(it, from);
        for (icaltimetype t = icalrecur_iterator_next(it);
             !icaltime_is_null_time(t) && dateOf(t) <= until && found.size() < kMaxOccurrences;
             t = icalrecur_iterator_next(it))
            if (dateOf(t) >= notes::firstDay().addDays(-1))
                add(t);
        icalrecur_iterator_free(it);
    }
    for (icalproperty *p = icalcomponent_get_first_property(entry, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(entry, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
        const icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
        add(timeOfProperty(p, entry, t, start));
    }
    return found;
}

struct Planner
{
    const notes::NoteTable &notes;
    const QStringList presentToDo;
    const ImportOptions &options;
    ImportPlan plan;

    void addText(QDate day, const QString &text)
    {
        QStringList &planned = plan.additions[day];
        const QString paragraphs = QLatin1String("\r\n") + notes.note(day) + QLatin1String("\r\n");
        if (planned.contains(text) || paragraphs.contains(QLatin1String("\r\n") + text + "\r\n")) {
            ++plan.alreadyPresent;
            if (planned.isEmpty())
                plan.additions.erase(day);
            return;
        }
        planned.append(text);
        ++plan.entryCount;
    }

    void addToDo(const QString &item)
    {
        if (presentToDo.contains(item) || plan.toDoAdditions.contains(item)) {
            ++plan.alreadyPresent;
            return;
        }
        plan.toDoAdditions.append(item);
    }

    // An event or journal entry: its text on the day of each occurrence. Returns a problem of
    // the file, or nothing.
    QString addDated(const ParsedEntry &entry, const QString &text)
    {
        icalproperty *dtstart
            = icalcomponent_get_first_property(entry.component, ICAL_DTSTART_PROPERTY);
        if (!dtstart) {
            ++plan.outsideRange;
            return {};
        }
        const icaltimetype start = icalcomponent_get_dtstart(entry.component);
        if (!isValidTime(start))
            return Exchange::tr("Line %1: DTSTART %2 is not a date or time of the calendar.")
                .arg(entry.firstLine)
                .arg(QString::fromUtf8(icalproperty_get_value_as_string(dtstart)));
        const bool timed = !start.is_date;
        bool placed = false;
        for (const icaltimetype &t : occurrences(entry.component, start)) {
            if (!isValidTime(t))
                continue;
            const LocalTime when = localTime(t, options.localZone);
            if (when.day < notes::firstDay() || when.day > notes::lastDay())
                continue;
            placed = true;
            if (text.isEmpty())
                continue;
            addText(
                when.day, timed && when.time ? when.time->toString(u"HH:mm") + u' ' + text : text);
        }
        if (!placed)
            ++plan.outsideRange;
        return {};
    }

    QString add(const ParsedEntry &entry)
    {
        icalcomponent *c = entry.component;
        switch (icalcomponent_isa(c)) {
        case ICAL_VJOURNAL_COMPONENT: {
            if (icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED)
                return {};
            QString text = propertyTexts(c, ICAL_DESCRIPTION_PROPERTY);
            if (text.isEmpty())
                text = propertyTexts(c, ICAL_SUMMARY_PROPERTY);
            return addDated(entry, text);
        }
        case ICAL_VEVENT_COMPONENT:
            if (icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED)
                return {};
            return addDated(entry, propertyTexts(c, ICAL_SUMMARY_PROPERTY));
        case ICAL_VTODO_COMPONENT: {
            const QString summary = propertyTexts(c, ICAL_SUMMARY_PROPERTY);
            if (!isDone(c))
                for (const QString &item : toDoItems(summary))
                    addToDo(item);
            return {};
        }
        default:
            return {};
        }
    }
};

} // namespace

ImportResult planImport(const QByteArray &text, const notes::NoteTable &notes, const QString &toDo,
    const ImportOptions &options)
{
    ImportResult result;
    ProgressFunction reading;
    if (options.progress)
        reading = [&](qint64 done, qint64 total) {
            return options.progress(total ? done * kReadShare / total : 0, kProgressTotal);
        };
    const ParsedFile file = parseICalendar(text, reading);
    if (file.stopped) {
        result.stopped = true;
        return result;
    }
    if (!file.error.isEmpty()) {
        result.error = file.error;
        return result;
    }
    Planner planner{notes, toDoItems(toDo), options, {}};
    const qint64 n = qint64(file.entries.size());
    for (qint64 i = 0; i < n; ++i) {
        if (options.progress && i % 256 == 0
            && !options.progress(
                kReadShare + i * (kProgressTotal - kReadShare) / n, kProgressTotal)) {
            result.stopped = true;
            return result;
        }
        const QString problem = planner.add(file.entries[std::size_t(i)]);
        if (!problem.isEmpty()) {
            result.error = problem;
            return result;
        }
    }
    result.plan = std::move(planner.plan);
    return result;
}

void applyImport(const ImportPlan &plan, notes::NoteTable &notes, QString &toDo)
{
    for (const auto &[day, texts] : plan.additions) {
        QStringList paragraphs;
        if (!notes.note(day).isEmpty())
            paragraphs.append(notes.note(day));
        paragraphs.append(texts);
        notes.setNote(day, paragraphs.join(QLatin1String("\r\n")));
    }
    if (plan.toDoAdditions.isEmpty())
        return;
    QString list = toDo;
    if (!list.isEmpty() && !list.endsWith(QLatin1String("\r\n")))
        list += QLatin1String("\r\n");
    toDo = list + plan.toDoAdditions.join(QLatin1String("\r\n"));
}

namespace {

// `one` and `many` hold %1 for the number.
QString counted(int n, const char *one, const char *many)
{
    return Exchange::tr(n == 1 ? one : many).arg(n);
}

} // namespace

QString importQuestion(const ImportPlan &plan)
{
    QString left;
    if (plan.outsideRange > 0)
        left = counted(plan.outsideRange,
            QT_TRANSLATE_NOOP("exchange", " %1 entry outside %2-%3 is left out."),
            QT_TRANSLATE_NOOP("exchange", " %1 entries outside %2-%3 are left out."))
                   .arg(notes::kFirstYear)
                   .arg(notes::kLastYear);
    if (plan.isEmpty()) {
        QString why = Exchange::tr("The file holds nothing new for this calendar.");
        if (plan.alreadyPresent > 0)
            why += counted(plan.alreadyPresent,
                QT_TRANSLATE_NOOP("exchange", " %1 entry is already in it."),
                QT_TRANSLATE_NOOP("exchange", " %1 entries are already in it."));
        return why + left;
    }
    return Exchange::tr("Import %1 into %2, %3?")
               .arg(counted(plan.entryCount, QT_TRANSLATE_NOOP("exchange", "%1 entry"),
                        QT_TRANSLATE_NOOP("exchange", "%1 entries")),
                   counted(plan.dayCount(), QT_TRANSLATE_NOOP("exchange", "%1 day"),
                       QT_TRANSLATE_NOOP("exchange", "%1 days")),
                   counted(int(plan.toDoAdditions.size()),
                       QT_TRANSLATE_NOOP("exchange", "%1 To Do item"),
                       QT_TRANSLATE_NOOP("exchange", "%1 To Do items")))
        + left;
}

} // namespace exchange
