// What the import reads of one entry: its texts, whether it is done, and which of its values
// that cannot be read keep it out.
#include "exchange/icalentry.h"

#include "exchange/icalrecurrence.h"
#include "exchange/icaltext.h"
#include "tags/tagrewrite.h"
#include "tags/tagtext.h"

#include <QSet>
#include <QStringList>

namespace exchange {

namespace {

const QString kParagraph = QStringLiteral("\r\n");

} // namespace

QString propertyTexts(icalcomponent *c, icalproperty_kind kind, bool *droppedControls)
{
    QStringList texts;
    if (droppedControls)
        *droppedControls = false;
    for (icalproperty *p = icalcomponent_get_first_property(c, kind); p;
         p = icalcomponent_get_next_property(c, kind)) {
        bool dropped = false;
        texts.append(textOfValue(kind == ICAL_DESCRIPTION_PROPERTY ? icalproperty_get_description(p)
                                                                   : icalproperty_get_summary(p),
            &dropped));
        if (droppedControls)
            *droppedControls = *droppedControls || dropped;
    }
    texts.removeAll(QString());
    return texts.join(kParagraph);
}

QString withCategories(icalcomponent *c, const QString &text)
{
    QStringList tags;
    for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_CATEGORIES_PROPERTY)) {
        const char *value = icalproperty_get_categories(p);
        // A list that the parser left in one value is split here.
        for (const QString &name : QString::fromUtf8(value ? value : "").split(u','))
            if (const auto tag = tags::tagFromName(name))
                tags.append(*tag);
    }
    return tags.isEmpty() || text.isEmpty() ? text : tags::withTagsAtEnd(text, tags);
}

QString firstFilledLine(const QString &text)
{
    for (const QString &line : text.split(kParagraph))
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    return {};
}

QString exactTexts(icalcomponent *c, icalproperty_kind kind, bool *droppedControls)
{
    const QString text = exactText(c, kind, propertyTexts(c, kind, droppedControls));
    *droppedControls = *droppedControls && !holdsControlCharacters(text);
    return text;
}

QString journalText(icalcomponent *c, bool *droppedControls)
{
    bool descriptionDropped = false;
    bool summaryDropped = false;
    const QString description = exactTexts(c, ICAL_DESCRIPTION_PROPERTY, &descriptionDropped);
    const QString summary = propertyTexts(c, ICAL_SUMMARY_PROPERTY, &summaryDropped);
    // The program's own export repeats a note's first line as its summary.
    if (description.isEmpty()) {
        *droppedControls = summaryDropped;
        return summary;
    }
    *droppedControls = descriptionDropped;
    if (summary.isEmpty() || firstFilledLine(description) == summary.trimmed()
        || uidOf(c).endsWith(QLatin1String("@dendra-calendar")))
        return description;
    *droppedControls = descriptionDropped || summaryDropped;
    return summary + kParagraph + description;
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

bool isValidTime(const icaltimetype &t)
{
    return dateOf(t).isValid()
        && (t.is_date || QTime::isValid(t.hour, t.minute, std::min(t.second, 59)));
}

QString uidOf(icalcomponent *c)
{
    const char *uid = icalcomponent_get_uid(c);
    return uid ? QString::fromUtf8(uid) : QString();
}

// The values an entry is imported without when they cannot be read, as a calendar program
// shows it: an event on its start day (no DTEND or DURATION), an entry once (no RRULE).
bool isDoneWithout(icalcomponent_kind kind, const ParseProblem &problem)
{
    if (problem.kind != ParseProblem::Kind::UnreadableValue || problem.depth != 2)
        return false;
    const QString &name = problem.property;
    return name == u"RRULE"
        || (kind == ICAL_VEVENT_COMPONENT && (name == u"DTEND" || name == u"DURATION"));
}

// The properties whose values the import reads from each kind of entry; a value of another
// that cannot be read does not keep the entry out. An empty text is a text, not a problem.
bool spoils(icalcomponent_kind kind, const ParseProblem &problem)
{
    if (problem.kind == ParseProblem::Kind::NoEnd)
        return true;
    if (problem.depth != 2)
        return false; // inside a part of the entry, such as an alarm
    if (problem.kind != ParseProblem::Kind::UnreadableValue)
        return true;
    const QString &name = problem.property;
    if ((name == u"SUMMARY" || name == u"DESCRIPTION") && problem.value.trimmed().isEmpty())
        return false;
    static const QSet<QString> dated = {QStringLiteral("DTSTART"), QStringLiteral("RDATE"),
        QStringLiteral("EXDATE"), QStringLiteral("RECURRENCE-ID"), QStringLiteral("SUMMARY"),
        QStringLiteral("DESCRIPTION"), QStringLiteral("STATUS"), QStringLiteral("UID")};
    static const QSet<QString> toDo = {QStringLiteral("SUMMARY"), QStringLiteral("STATUS"),
        QStringLiteral("COMPLETED"), QStringLiteral("PERCENT-COMPLETE")};
    return kind == ICAL_VTODO_COMPONENT ? toDo.contains(name) : dated.contains(name);
}

} // namespace exchange
