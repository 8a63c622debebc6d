// The iCalendar import: entries placed on days through libical's times, zones and recurrence.
#include "exchange/icalimport.h"

#include "exchange/diaryidentity.h"
#include "exchange/icalentry.h"
#include "exchange/icalexport.h"
#include "exchange/icaltext.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace exchange {

namespace {

// The share of the progress that reading the file takes; placing the entries takes the rest.
constexpr qint64 kProgressTotal = 1000;
constexpr qint64 kReadShare = 800;

const QString kParagraph = QStringLiteral("\r\n");

// The paragraphs of a day's note, found by their text in constant time.
struct NoteParagraphs
{
    QStringList paragraphs;
    QHash<QString, QList<int>> at;

    explicit NoteParagraphs(const QString &note)
        : paragraphs(note.split(kParagraph))
    {
        for (int i = 0; i < paragraphs.size(); ++i)
            at[paragraphs[i]].append(i);
    }

    bool holds(const QString &text) const { return holds(text.split(kParagraph)); }
    bool holds(const QStringList &text) const
    {
        for (const int first : at.value(text.constFirst())) {
            int i = 0;
            while (i < text.size() && first + i < paragraphs.size()
                && paragraphs[first + i] == text[i])
                ++i;
            if (i == text.size())
                return true;
        }
        return false;
    }
};

struct Planner
{
    const notes::NoteTable &notes;
    const ImportOptions &options;
    const StopFunction &stop;
    ImportPlan plan;
    IcalTimes times;
    QHash<QString, int> presentToDo; // how often the list holds each carried text
    std::unordered_map<qint64, QSet<QString>> planned; // by Julian day
    // Each day's note as it is and as iCalendar carries it, so that a note with a control
    // character or blanks at its ends holds what another program read from its export.
    std::unordered_map<qint64, std::pair<NoteParagraphs, NoteParagraphs>> present;
    QHash<QString, int> toDoInFile; // how often the file has given each carried To Do text
    // The RECURRENCE-ID entries of each UID: the starts of its series they move or cancel.
    QHash<QString, std::vector<icalcomponent *>> overrides;
    bool stopped = false;
    // Of the entry being placed: the texts added, whether control characters were left out
    // of them, and the values it is placed without.
    std::size_t entryAdded = 0;
    bool entryDroppedControls = false;
    std::vector<ParseProblem> entryWithout;

    void addText(QDate day, const QString &text)
    {
        QSet<QString> &texts = planned[day.toJulianDay()];
        auto note = present.find(day.toJulianDay());
        if (note == present.end()) {
            const QString &written = notes.note(day);
            note
                = present
                      .emplace(day.toJulianDay(),
                          std::pair{NoteParagraphs(written),
                              NoteParagraphs(written.isEmpty() ? QString() : carriedText(written))})
                      .first;
        }
        if (texts.contains(text) || note->second.first.holds(text)
            || (!notes.note(day).isEmpty() && note->second.second.holds(carriedText(text)))) {
            ++plan.alreadyPresent;
            return;
        }
        texts.insert(text);
        plan.additions[day].append(text);
        ++plan.entryCount;
        ++entryAdded;
    }

    // The list may hold a text more than once, as the export writes it (one entry each): the
    // file's n-th item of a text is new when the list holds fewer than n of it, compared as
    // iCalendar carries them.
    void addToDo(const QString &item)
    {
        const QString carried = carriedText(item);
        if (presentToDo.value(carried) >= ++toDoInFile[carried]) {
            ++plan.alreadyPresent;
            return;
        }
        plan.toDoAdditions.append(item);
        ++entryAdded;
    }

    // A value that the library read but that names no time, at the entry's first line.
    static ParseProblem unreadable(
        const ParsedEntry &entry, const char *property, const char *value)
    {
        return {ParseProblem::Kind::UnreadableValue, entry.firstLine, 2,
            QString::fromLatin1(icalcomponent_kind_to_string(icalcomponent_isa(entry.component))),
            QString::fromLatin1(property), QString::fromUtf8(value)};
    }

    // The starts of the series that its RECURRENCE-ID entries take over.
    Exclusions exclusions(icalcomponent *c, const icaltimetype &start)
    {
        Exclusions out;
        for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(c, ICAL_EXDATE_PROPERTY))
            out.add(timeOfProperty(p, c, icalproperty_get_exdate(p), start, times), times);
        const auto moved = overrides.find(uidOf(c));
        if (moved != overrides.end())
            for (icalcomponent *instance : *moved) {
                icalproperty *id
                    = icalcomponent_get_first_property(instance, ICAL_RECURRENCEID_PROPERTY);
                out.add(
                    timeOfProperty(id, instance, icalproperty_get_recurrenceid(id), start, times),
                    times);
            }
        return out;
    }

    // An event or journal entry: its text on the days of each start. False when its start
    // cannot be read.
    bool addDated(const ParsedEntry &entry, const QString &title, bool isEvent)
    {
        icalcomponent *c = entry.component;
        icalproperty *dtstart = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
        if (!dtstart) {
            ++plan.outsideRange;
            return true;
        }
        const icaltimetype start = times.inNamedZone(dtstart, icalcomponent_get_dtstart(c));
        if (!isValidTime(start)) {
            plan.unreadable.push_back(
                unreadable(entry, "DTSTART", icalproperty_get_value_as_string(dtstart)));
            return false;
        }
        // How long each occurrence lasts: whole days for a date, seconds for a time.
        qint64 length = 0;
        if (isEvent) {
            icalproperty *dtend = icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY);
            icaltimetype end = times.inNamedZone(dtend, icalcomponent_get_dtend(c));
            if (!dtend && !icaltime_is_null_time(end) && !end.zone && !icaltime_is_utc(end))
                end.zone = start.zone; // DTSTART plus the DURATION
            if (!icaltime_is_null_time(end) && isValidTime(end))
                length = start.is_date ? dateOf(start).daysTo(dateOf(end))
                                       : times.utcSeconds(end) - times.utcSeconds(start);
            else if (dtend)
                entryWithout.push_back(
                    unreadable(entry, "DTEND", icalproperty_get_value_as_string(dtend)));
        }
        const bool repeats = !icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY);
        const Walk walk = repeats
            ? walkStarts(c, start, exclusions(c, start), times, options.limits, stop)
            : Walk{{start}, Walk::Cut::None, {}, false};
        stopped = walk.stopped;
        std::size_t placed = 0;
        for (const icaltimetype &t : walk.starts) {
            const IcalTimes::Local when = times.local(t, options.localZone);
            QDate last = when.day;
            if (start.is_date && length > 1)
                last = when.day.addDays(length - 1);
            else if (!start.is_date && length > 0) {
                const IcalTimes::Local ends = times.localAfter(t, length, options.localZone);
                last = ends.time == QTime(0, 0) ? ends.day.addDays(-1) : ends.day;
            }
            for (QDate day = std::max(when.day, notes::firstDay());
                 day <= std::min(last, notes::lastDay()); day = day.addDays(1)) {
                if (++placed > options.limits.maxOccurrences)
                    break;
                if (title.isEmpty())
                    continue;
                addText(day,
                    day == when.day && when.time ? when.time->toString(u"HH:mm") + u' ' + title
                                                 : title);
            }
        }
        if (placed == 0)
            ++plan.outsideRange;
        if (walk.cut != Walk::Cut::None || placed > options.limits.maxOccurrences)
            plan.cutRules.push_back({entry.firstLine, title,
                walk.cut == Walk::Cut::Steps ? Walk::Cut::Steps : Walk::Cut::Occurrences,
                std::min(walk.starts.size(), options.limits.maxOccurrences), walk.followedTo});
        return true;
    }

    QString journalText(icalcomponent *c)
    {
        return exchange::journalText(c, &entryDroppedControls);
    }

    // False when the entry is left out as it cannot be read.
    bool add(const ParsedEntry &entry)
    {
        entryAdded = 0;
        entryDroppedControls = false;
        entryWithout.clear();
        const icalcomponent_kind kind = icalcomponent_isa(entry.component);
        for (const ParseProblem &problem : entry.problems)
            if (spoils(kind, problem)) {
                plan.unreadable.push_back(problem);
                return false;
            } else if (isDoneWithout(kind, problem)) {
                entryWithout.push_back(problem);
            }
        const bool read = place(entry, kind);
        // Only what is imported is told of.
        if (read && entryAdded > 0) {
            std::stable_sort(entryWithout.begin(), entryWithout.end(),
                [](const ParseProblem &a, const ParseProblem &b) { return a.line < b.line; });
            plan.importedWithout.insert(
                plan.importedWithout.end(), entryWithout.begin(), entryWithout.end());
            plan.controlCharacterEntries += entryDroppedControls;
        }
        return read;
    }

    bool place(const ParsedEntry &entry, icalcomponent_kind kind)
    {
        icalcomponent *c = entry.component;
        switch (kind) {
        case ICAL_VJOURNAL_COMPONENT:
        case ICAL_VEVENT_COMPONENT:
            if (icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED)
                return true;
            return addDated(entry,
                withCategories(c,
                    kind == ICAL_VEVENT_COMPONENT
                        ? propertyTexts(c, ICAL_SUMMARY_PROPERTY, &entryDroppedControls)
                        : journalText(c)),
                kind == ICAL_VEVENT_COMPONENT);
        case ICAL_VTODO_COMPONENT: {
            const QString summary = exactTexts(c, ICAL_SUMMARY_PROPERTY, &entryDroppedControls);
            if (!isDone(c))
                for (const QString &item : toDoItems(summary))
                    addToDo(item);
            return true;
        }
        default:
            return true;
        }
    }
};

bool isEntry(icalcomponent *c)
{
    const icalcomponent_kind kind = icalcomponent_isa(c);
    return kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VJOURNAL_COMPONENT
        || kind == ICAL_VTODO_COMPONENT;
}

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
    for (const IcalComponentPtr &calendar : file.calendars)
        tameZoneRules(calendar.get());
    if (!file.calendars.empty())
        result.diaryId = diaryIdOf(file.calendars.front().get());
    const qint64 n = qint64(file.entries.size());
    qint64 current = 0;
    const StopFunction stop = [&] {
        return options.progress
            && !options.progress(
                kReadShare + current * (kProgressTotal - kReadShare) / std::max<qint64>(n, 1),
                kProgressTotal);
    };
    Planner planner{notes, options, stop, {}, {}, {}, {}, {}, {}, {}, false, 0, false, {}};
    for (const QString &item : toDoItems(toDo))
        ++planner.presentToDo[carriedText(item)];
    for (const ParsedEntry &entry : file.entries)
        if (isEntry(entry.component)
            && icalcomponent_get_first_property(entry.component, ICAL_RECURRENCEID_PROPERTY))
            planner.overrides[uidOf(entry.component)].push_back(entry.component);

    int usable = 0;
    for (; current < n; ++current) {
        if (current % 256 == 0 && stop()) {
            result.stopped = true;
            return result;
        }
        const ParsedEntry &entry = file.entries[std::size_t(current)];
        const bool read = planner.add(entry);
        if (planner.stopped) {
            result.stopped = true;
            return result;
        }
        usable += read && isEntry(entry.component);
    }
    result.plan = std::move(planner.plan);
    // The file's own problems and the entries' in the order of the file. A value the library
    // cannot read in the VCALENDAR itself leaves out nothing the import reads (calendars write
    // an empty X-WR-CALDESC), and one in a component outside a calendar is named with it.
    std::vector<ParseProblem> &unreadable = result.plan.unreadable;
    std::copy_if(file.problems.begin(), file.problems.end(), std::back_inserter(unreadable),
        [](const ParseProblem &p) { return p.kind != ParseProblem::Kind::UnreadableValue; });
    std::stable_sort(unreadable.begin(), unreadable.end(),
        [](const ParseProblem &a, const ParseProblem &b) { return a.line < b.line; });
    result.noCalendar
        = std::none_of(file.calendars.begin(), file.calendars.end(), [](const IcalComponentPtr &c) {
              return icalcomponent_isa(c.get()) == ICAL_VCALENDAR_COMPONENT;
          });
    result.refused = result.noCalendar || (usable == 0 && !unreadable.empty());
    return result;
}

void applyImport(const ImportPlan &plan, notes::NoteTable &notes, QString &toDo)
{
    for (const auto &[day, texts] : plan.additions) {
        QStringList paragraphs;
        if (!notes.note(day).isEmpty())
            paragraphs.append(notes.note(day));
        paragraphs.append(texts);
        notes.setNote(day, paragraphs.join(kParagraph));
    }
    if (plan.toDoAdditions.isEmpty())
        return;
    QString list = toDo;
    if (!list.isEmpty() && !list.endsWith(kParagraph))
        list += kParagraph;
    toDo = list + plan.toDoAdditions.join(kParagraph);
}

} // namespace exchange
