// The starts of an iCalendar entry within the calendar's years: DTSTART, its rules through
// libical's iterators walked in bounded steps, its RDATEs, less its EXDATEs and the starts
// that a RECURRENCE-ID entry of its own moves or cancels.
#pragma once

#include <QDate>
#include <QTimeZone>
#include <functional>
#include <libical/ical.h>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace exchange {

// What one entry's walk may cost. The defaults follow every rule of a real calendar to the
// end of the calendar's years in well under a second, and stop one that never matches (every
// second of 51 years tried) after a few seconds.
struct WalkLimits
{
    std::size_t maxOccurrences = 100000; // a rule of every minute would add 27 million texts
    qint64 maxSteps = 2'000'000; // candidates libical tries, matching or not
    qint64 stepsPerWindow = 1 << 16; // between two looks at whether to stop
};

// Seconds since 1970 in UTC of a time, and a time's day and time of day in a zone of Qt's.
// A time in a zone before the zone's first onset has the offset that onset changes from (the
// library would take the first onset's own); a floating time is taken as UTC.
class IcalTimes
{
public:
    qint64 utcSeconds(const icaltimetype &t);
    struct Local
    {
        QDate day;
        std::optional<QTime> time; // none for a date
    };
    Local local(const icaltimetype &t, const QTimeZone &zone);
    // The moment `seconds` after t: on the wall clock for a floating time.
    Local localAfter(const icaltimetype &t, qint64 seconds, const QTimeZone &zone);
    // The property's time in the zone its TZID names where the file holds no VTIMEZONE of that
    // name: a zone of the library's own, found by the whole name or by its end ("Europe/Berlin"),
    // as calendars put their own prefix before it ("/mozilla.org/20050126_1/Europe/Berlin",
    // "(UTC+01:00) Europe/Berlin"); otherwise the time as it is. Each name is looked up once.
    icaltimetype inNamedZone(icalproperty *p, icaltimetype t);

private:
    struct FirstOnset
    {
        qint64 wallSeconds = 0; // of the earliest onset, in the zone's time then
        int offsetBefore = 0; // its TZOFFSETFROM, seconds east of UTC
    };
    std::map<const icaltimezone *, std::optional<FirstOnset>> m_onsets;
    std::unordered_map<std::string, icaltimezone *> m_named; // by TZID, null for none
};

// A time's date and time of day counted in seconds, as a clock on the wall shows it.
qint64 wallSeconds(const icaltimetype &t);
QDate dateOf(const icaltimetype &t);

// Starts left out of an entry's walk: the UTC seconds of times, and the days of dates.
struct Exclusions
{
    std::unordered_set<qint64> times;
    std::unordered_set<qint64> days; // Julian days
    // An EXDATE or RECURRENCE-ID, converted once; those far outside the years are not kept.
    void add(const icaltimetype &t, IcalTimes &times);
    bool excludes(const icaltimetype &t, qint64 utc) const;
};

struct Walk
{
    std::vector<icaltimetype> starts; // in the order found, each once
    enum class Cut { None, Occurrences, Steps } cut = Cut::None;
    QDate followedTo; // the last day a cut rule was followed to
    bool stopped = false;
};

// True asks the walk to stop; asked between windows of the walk.
using StopFunction = std::function<bool()>;

// Takes every zone rule of the calendar's VTIMEZONEs that changes the time more often than
// a zone does (yearly, at one time of day) as one change at its start: the library works out
// every change of a zone from its first onset to the year asked, which for FREQ=SECONDLY is
// one for each second since then.
void tameZoneRules(icalcomponent *calendar);

// The time of an RDATE, EXDATE or RECURRENCE-ID: in its own TZID, else in that of DTSTART, as
// calendars leave the TZID off when it is the start's.
icaltimetype timeOfProperty(icalproperty *p, icalcomponent *entry, icaltimetype value,
    const icaltimetype &start, IcalTimes &times);

// The entry's starts that lie within 1988-2038 (a day's margin either side for the zones).
Walk walkStarts(icalcomponent *entry, const icaltimetype &start, const Exclusions &excluded,
    IcalTimes &times, const WalkLimits &limits = {}, const StopFunction &stop = {});

} // namespace exchange
