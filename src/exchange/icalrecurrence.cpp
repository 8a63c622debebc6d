// The walk over an entry's starts. libical's iterator tries every candidate of a rule inside
// one call until one matches or the rule's UNTIL is passed, so each call is bounded by an
// UNTIL of the walk's own: the rule is walked in windows of a known number of candidates.
#include "exchange/icalrecurrence.h"

#include "notes/notetable.h"

#include <QDateTime>
#include <algorithm>

namespace exchange {

namespace {

constexpr qint64 kUnixEpochJulianDay = 2440588;
constexpr qint64 kDay = 86400;

bool isGiven(const short *parts)
{
    return parts[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

qint64 partCount(const short *parts, int size)
{
    int n = 0;
    while (n < size && parts[n] != ICAL_RECURRENCE_ARRAY_MAX)
        ++n;
    return std::max(n, 1);
}

bool partHolds(const short *parts, int size, int value)
{
    for (int i = 0; i < size && parts[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        if (parts[i] == value)
            return true;
    return false;
}

// The length of one period of the rule's frequency; a month and a year at their shortest, so
// that a window never holds more candidates than counted.
qint64 periodSeconds(icalrecurrencetype_frequency freq)
{
    switch (freq) {
    case ICAL_SECONDLY_RECURRENCE:
        return 1;
    case ICAL_MINUTELY_RECURRENCE:
        return 60;
    case ICAL_HOURLY_RECURRENCE:
        return 3600;
    case ICAL_DAILY_RECURRENCE:
        return kDay;
    case ICAL_WEEKLY_RECURRENCE:
        return 7 * kDay;
    case ICAL_MONTHLY_RECURRENCE:
        return 28 * kDay;
    default:
        return 365 * kDay;
    }
}

// At most how many candidates libical tries in one period: the times of day that the BYxxx
// parts finer than the frequency spell out, on each day of the period.
qint64 candidatesPerPeriod(const icalrecurrencetype &rule)
{
    qint64 n = 1;
    if (rule.freq > ICAL_SECONDLY_RECURRENCE)
        n *= partCount(rule.by_second, ICAL_BY_SECOND_SIZE);
    if (rule.freq > ICAL_MINUTELY_RECURRENCE)
        n *= partCount(rule.by_minute, ICAL_BY_MINUTE_SIZE);
    if (rule.freq > ICAL_HOURLY_RECURRENCE)
        n *= partCount(rule.by_hour, ICAL_BY_HOUR_SIZE);
    if (rule.freq == ICAL_WEEKLY_RECURRENCE)
        n *= 7;
    else if (rule.freq == ICAL_MONTHLY_RECURRENCE)
        n *= 31;
    else if (rule.freq == ICAL_YEARLY_RECURRENCE)
        n *= 366;
    return n;
}

// Whether the rule can be walked in windows that each begin at DTSTART plus whole periods:
// libical takes the first time it is given as an occurrence when the limiting parts let it,
// so that time must be one the rule's own parts make. Monthly and yearly periods differ in
// length and BYSETPOS counts within a period, so those are walked in one window.
bool walksInWindows(const icalrecurrencetype &rule, const icaltimetype &start)
{
    if (rule.freq > ICAL_WEEKLY_RECURRENCE || isGiven(rule.by_set_pos))
        return false;
    if (start.is_date)
        return rule.freq >= ICAL_DAILY_RECURRENCE;
    const auto fits = [](const short *parts, int size, int value) {
        return !isGiven(parts) || partHolds(parts, size, value);
    };
    if (rule.freq > ICAL_SECONDLY_RECURRENCE
        && !fits(rule.by_second, ICAL_BY_SECOND_SIZE, start.second))
        return false;
    if (rule.freq > ICAL_MINUTELY_RECURRENCE
        && !fits(rule.by_minute, ICAL_BY_MINUTE_SIZE, start.minute))
        return false;
    if (rule.freq > ICAL_HOURLY_RECURRENCE && !fits(rule.by_hour, ICAL_BY_HOUR_SIZE, start.hour))
        return false;
    if (rule.freq == ICAL_WEEKLY_RECURRENCE && isGiven(rule.by_day)) {
        const int weekday = icaltime_day_of_week(start);
        bool held = false;
        for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
            held = held || int(icalrecurrencetype_day_day_of_week(rule.by_day[i])) == weekday;
        return held;
    }
    return true;
}

icaltimetype plusSeconds(icaltimetype t, qint64 seconds)
{
    icaltime_adjust(&t, int(seconds / kDay), 0, 0, int(seconds % kDay));
    return t;
}

bool isBefore(const icaltimetype &a, const icaltimetype &b)
{
    return icaltime_compare(a, b) < 0;
}

} // namespace

QDate dateOf(const icaltimetype &t)
{
    return QDate(t.year, t.month, t.day);
}

qint64 wallSeconds(const icaltimetype &t)
{
    const qint64 days = dateOf(t).toJulianDay() - kUnixEpochJulianDay;
    return days * kDay + (t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second);
}

qint64 IcalTimes::utcSeconds(const icaltimetype &t)
{
    if (t.is_date || !t.zone || icaltime_is_utc(t))
        return wallSeconds(t);
    const icaltimezone *zone = t.zone;
    auto found = m_onsets.find(zone);
    if (found == m_onsets.end()) {
        std::optional<FirstOnset> first;
        icalcomponent *vtimezone = icaltimezone_get_component(const_cast<icaltimezone *>(zone));
        for (icalcomponent *o = vtimezone
                 ? icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT)
                 : nullptr;
             o; o = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
            icalproperty *from = icalcomponent_get_first_property(o, ICAL_TZOFFSETFROM_PROPERTY);
            icalproperty *onset = icalcomponent_get_first_property(o, ICAL_DTSTART_PROPERTY);
            if (!from || !onset)
                continue;
            const qint64 at = wallSeconds(icalproperty_get_dtstart(onset));
            if (!first || at < first->wallSeconds)
                first = FirstOnset{at, icalproperty_get_tzoffsetfrom(from)};
        }
        found = m_onsets.emplace(zone, first).first;
    }
    const qint64 wall = wallSeconds(t);
    if (found->second && wall < found->second->wallSeconds)
        return wall - found->second->offsetBefore;
    return qint64(icaltime_as_timet_with_zone(t, zone));
}

IcalTimes::Local IcalTimes::local(const icaltimetype &t, const QTimeZone &zone)
{
    if (t.is_date)
        return {dateOf(t), std::nullopt};
    if (!t.zone && !icaltime_is_utc(t)) // floating: the same wall-clock time everywhere
        return {dateOf(t), QTime(t.hour, t.minute, std::min(t.second, 59))};
    const QDateTime there
        = QDateTime::fromSecsSinceEpoch(utcSeconds(t), QTimeZone::utc()).toTimeZone(zone);
    return {there.date(), there.time()};
}

IcalTimes::Local IcalTimes::localAfter(const icaltimetype &t, qint64 seconds, const QTimeZone &zone)
{
    if (t.is_date || (!t.zone && !icaltime_is_utc(t)))
        return local(plusSeconds(t, seconds), zone);
    const QDateTime there
        = QDateTime::fromSecsSinceEpoch(utcSeconds(t) + seconds, QTimeZone::utc()).toTimeZone(zone);
    return {there.date(), there.time()};
}

void Exclusions::add(const icaltimetype &t, IcalTimes &utc)
{
    const QDate day = dateOf(t);
    // Starts are placed within the years only; the zones move a day by at most one.
    if (!day.isValid() || day < notes::firstDay().addDays(-2) || day > notes::lastDay().addDays(2))
        return;
    if (t.is_date)
        days.insert(day.toJulianDay());
    else
        times.insert(utc.utcSeconds(t));
}

bool Exclusions::excludes(const icaltimetype &t, qint64 utc) const
{
    return days.count(dateOf(t).toJulianDay()) || times.count(utc);
}

void tameZoneRules(icalcomponent *calendar)
{
    for (icalcomponent *zone
         = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
         zone; zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT))
        for (icalcomponent *o = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); o;
             o = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
            std::vector<icalproperty *> dense;
            for (icalproperty *p = icalcomponent_get_first_property(o, ICAL_RRULE_PROPERTY); p;
                 p = icalcomponent_get_next_property(o, ICAL_RRULE_PROPERTY)) {
                const icalrecurrencetype rule = icalproperty_get_rrule(p);
                if (rule.freq != ICAL_YEARLY_RECURRENCE
                    || partCount(rule.by_hour, ICAL_BY_HOUR_SIZE) > 1
                    || partCount(rule.by_minute, ICAL_BY_MINUTE_SIZE) > 1
                    || partCount(rule.by_second, ICAL_BY_SECOND_SIZE) > 1)
                    dense.push_back(p);
            }
            for (icalproperty *p : dense) {
                icalcomponent_remove_property(o, p);
                icalproperty_free(p);
            }
        }
}

icaltimetype IcalTimes::inNamedZone(icalproperty *p, icaltimetype t)
{
    if (!p || t.is_date || t.zone || icaltime_is_utc(t))
        return t;
    icalparameter *tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    const char *name = tzid ? icalparameter_get_tzid(tzid) : nullptr;
    if (!name)
        return t;
    auto known = m_named.find(name);
    if (known == m_named.end()) {
        icaltimezone *zone = nullptr;
        // Each end that starts after a slash or a blank ("(UTC-05:00) America/New_York").
        for (const char *tail = name; *tail && !zone; ++tail)
            if (tail == name || tail[-1] == '/' || tail[-1] == ' ')
                zone = icaltimezone_get_builtin_timezone(tail);
        known = m_named.emplace(name, zone).first;
    }
    t.zone = known->second;
    return t;
}

icaltimetype timeOfProperty(icalproperty *p, icalcomponent *entry, icaltimetype value,
    const icaltimetype &start, IcalTimes &times)
{
    if (value.is_date || icaltime_is_utc(value))
        return value;
    const icaltimetype resolved
        = times.inNamedZone(p, icalproperty_get_datetime_with_component(p, entry));
    if (resolved.zone || icaltime_is_utc(resolved))
        return resolved;
    value.zone = start.zone;
    return value;
}

Walk walkStarts(icalcomponent *entry, const icaltimetype &start, const Exclusions &excluded,
    IcalTimes &times, const WalkLimits &limits, const StopFunction &stop)
{
    Walk walk;
    std::unordered_set<qint64> seen; // in UTC, so that a time found twice counts once
    const auto add = [&](const icaltimetype &t) {
        if (icaltime_is_null_time(t))
            return true;
        if (walk.starts.size() >= limits.maxOccurrences) {
            walk.cut = Walk::Cut::Occurrences;
            return false;
        }
        const qint64 utc = times.utcSeconds(t);
        if (!excluded.excludes(t, utc) && seen.insert(utc * 2 + t.is_date).second) {
            walk.starts.push_back(t);
            walk.followedTo = dateOf(t);
        }
        return true;
    };
    add(start);

    const QDate firstWanted = notes::firstDay().addDays(-1);
    const QDate lastWanted = notes::lastDay().addDays(1);
    icaltimetype end = start; // the last moment wanted, as the start's clock shows it
    end.year = lastWanted.year();
    end.month = lastWanted.month();
    end.day = lastWanted.day();
    if (!start.is_date) {
        end.hour = 23;
        end.minute = 59;
        end.second = 59;
    }
    icaltimetype from = start; // where a rule without COUNT may begin
    from.year = firstWanted.year();
    from.month = firstWanted.month();
    from.day = firstWanted.day();
    const qint64 resolution = start.is_date ? kDay : 1;

    for (icalproperty *p = icalcomponent_get_first_property(entry, ICAL_RRULE_PROPERTY);
         p && walk.cut == Walk::Cut::None && !walk.stopped;
         p = icalcomponent_get_next_property(entry, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq == ICAL_NO_RECURRENCE)
            continue;
        // COUNT is counted here: libical takes no UNTIL beside it.
        const int count = rule.count;
        rule.count = 0;
        const icaltimetype ruleUntil = rule.until;
        const qint64 interval = std::max<qint64>(rule.interval, 1);
        const qint64 candidates = candidatesPerPeriod(rule);
        const bool windows = walksInWindows(rule, start);
        const qint64 periodLength = interval * periodSeconds(rule.freq);
        const qint64 periodsPerWindow
            = std::max<qint64>(1, (windows ? limits.stepsPerWindow : limits.maxSteps) / candidates);

        icaltimetype windowStart = start;
        // Without COUNT the years before the range are passed over, at a start of a period.
        const bool skipAhead = count == 0 && isBefore(start, from);
        if (skipAhead && windows) {
            const qint64 gap = wallSeconds(from) - wallSeconds(start);
            windowStart
                = plusSeconds(start, (gap + periodLength - 1) / periodLength * periodLength);
        } else if (skipAhead) {
            windowStart = from;
        }
        qint64 steps = 0;
        int counted = 0;
        bool done = false;
        while (!done) {
            icaltimetype windowEnd
                = plusSeconds(windowStart, periodsPerWindow * periodLength - resolution);
            bool lastWindow = !isBefore(windowEnd, end);
            if (lastWindow)
                windowEnd = end;
            rule.until = windowEnd;
            if (!icaltime_is_null_time(ruleUntil) && isBefore(ruleUntil, windowEnd)) {
                rule.until = ruleUntil;
                lastWindow = true;
            }
            // A window of whole periods starts the rule anew at its first moment (libical's
            // set_start loses the phase of a rule finer than a day); a single window is
            // started at its moment.
            icalrecur_iterator *it = icalrecur_iterator_new(rule, windows ? windowStart : start);
            if (!it)
                break;
            if (!windows && icaltime_compare(windowStart, start) != 0)
                icalrecur_iterator_set_start(it, windowStart);
            for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
                 t = icalrecur_iterator_next(it)) {
                if (count > 0 && ++counted > count) {
                    done = true;
                    break;
                }
                if (dateOf(t) >= firstWanted && dateOf(t) <= lastWanted && !add(t)) {
                    done = true;
                    break;
                }
            }
            icalrecur_iterator_free(it);
            steps += periodsPerWindow * candidates;
            if (done || lastWindow)
                break;
            if (steps >= limits.maxSteps) {
                walk.cut = Walk::Cut::Steps;
                walk.followedTo = dateOf(windowEnd);
                break;
            }
            if (stop && stop()) {
                walk.stopped = true;
                break;
            }
            windowStart = plusSeconds(windowEnd, resolution);
        }
    }
    for (icalproperty *p = icalcomponent_get_first_property(entry, ICAL_RDATE_PROPERTY);
         p && walk.cut == Walk::Cut::None;
         p = icalcomponent_get_next_property(entry, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
        const icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
        add(timeOfProperty(p, entry, t, start, times));
    }
    return walk;
}

} // namespace exchange
