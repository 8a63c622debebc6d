// dendra tags [--json]: every tag of the diary with the number of days that hold it.
#include "calendar/calendar.h"
#include "commands.h"
#include "console.h"
#include "tags/tagindex.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

namespace {

// Lists the tags of the diary with their numbers of days, as lines or as a JSON object. runTags
// reads the diary, fills a fresh index from its notes and takes the list from that index, which
// both kinds of output then walk through.
const QCommandLineOption &jsonOption()
{
    static const QCommandLineOption json(
        QStringLiteral("json"), QStringLiteral("one JSON object from each tag to its days"));
    return json;
}

} // namespace

QList<QCommandLineOption> tagsOptions()
{
    return {jsonOption()};
}

int runTags(const Invocation &call)
{
    if (!call.words().isEmpty())
        return call.usageError(QCoreApplication::translate("cli", "tags takes no words"));
    calendar::Calendar diary;
    if (!call.read(diary))
        return kFailure;
    // The index starts empty and must be updated from the notes before it is asked for its tags.
    tags::TagIndex index;
    index.update(diary.notes());
    const std::vector<tags::TagCount> list = index.tags(diary.notes(), tags::TagOrder::ByCount);
    if (call.parser.isSet(jsonOption())) {
        // A QJsonObject keeps its keys sorted, so the order by count shows only in the plain
        // lines.
        QJsonObject counts;
        for (const tags::TagCount &tag : list)
            counts.insert(tag.shown, tag.days);
        // Indented JSON ends with a line end already, so none is added.
        call.console.out() << QJsonDocument(counts).toJson(QJsonDocument::Indented);
        return kSuccess;
    }
    for (const tags::TagCount &tag : list)
        call.console.out() << tag.shown << '\t' << tag.days << '\n';
    return kSuccess;
}

} // namespace cli
