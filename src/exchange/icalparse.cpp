// libical's parser fed one unfolded line at a time, counting the file's lines on the way.
#include "exchange/icalparse.h"

#include <cstring>

namespace exchange {

namespace {

// The bytes handed to libical as a stream, as fgets would read them from a file.
struct LineSource
{
    // The bytes are borrowed from the QByteArray given to parseICalendar, so that array must stay
    // unchanged until the parser is freed.
    const char *data = nullptr;
    qint64 size = 0;
    qint64 pos = 0;
    // A line longer than libical's buffer is handed out in several pieces and counts once:
    // atLineStart stays false until a piece ends with a newline.
    int linesStarted = 0;
    bool atLineStart = true;
    qint64 nextReport = 0;
    const ProgressFunction *progress = nullptr;
    bool stopped = false;
    bool ended = false; // the end was handed out: libical holds no line read ahead
};

// Keeps to the contract of fgets: bufferSize includes the closing NUL, the newline is kept, and
// null means there is nothing more.
char *readLine(char *buffer, size_t bufferSize, void *d)
{
    auto *src = static_cast<LineSource *>(d);
    if (src->stopped || src->pos >= src->size || bufferSize < 2) {
        src->ended = true;
        return nullptr;
    }
    // nextReport begins at 0, so the first call reports before a byte is read; after that a report
    // comes when at least 262144 more bytes are handed out.
    if (src->progress && *src->progress && src->pos >= src->nextReport) {
        src->nextReport = src->pos + (1 << 18);
        if (!(*src->progress)(src->pos, src->size)) {
            // Setting ended as well makes the line count treat a stop like the end of the text.
            src->stopped = src->ended = true;
            return nullptr;
        }
    }
    const char *start = src->data + src->pos;
    const qint64 left = src->size - src->pos;
    // One byte is held back for the NUL: with a buffer of 80, a line of 100 bytes and its newline
    // comes as 79 bytes and then 22.
    const qint64 room = std::min<qint64>(left, qint64(bufferSize) - 1);
    const void *newline = std::memchr(start, '\n', size_t(room));
    const qint64 n = newline ? static_cast<const char *>(newline) - start + 1 : room;
    std::memcpy(buffer, start, size_t(n));
    buffer[n] = '\0';
    if (src->atLineStart)
        ++src->linesStarted;
    src->atLineStart = buffer[n - 1] == '\n';
    src->pos += n;
    return buffer;
}

bool startsWith(const char *line, const char *word)
{
    // Ignores case. A line shorter than the word differs at its NUL, so nothing is read past its
    // end.
    return qstrnicmp(line, word, std::strlen(word)) == 0;
}

struct ErrorLine
{
    int line = 0;
    QString text;
};

// The first message the library left in the component or the components inside it.
QString firstLibraryError(icalcomponent *c, bool lookInside)
{
    // A component's own message comes before those of the components inside it, which are searched
    // depth first.
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY))
        return QString::fromUtf8(icalproperty_get_xlicerror(p));
    if (lookInside)
        for (icalcomponent *inner = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); inner;
             inner = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
            const QString message = firstLibraryError(inner, true);
            if (!message.isEmpty())
                return message;
        }
    return {};
}

// A line the parser refused comes first, because it has a number to show. Without one, messages
// left in the components are told as found at the end of the file, and a file without components
// is an error of its own.
QString describeFirstError(const ParsedFile &file, const std::vector<ErrorLine> &errorLines)
{
    if (!errorLines.empty()) {
        const ErrorLine &first = errorLines.front();
        QString message;
        // Looks for the message in the entry whose span holds the line. An entry with the unknown
        // span 0 to 0 never matches, as lines count from 1.
        for (const ParsedEntry &entry : file.entries)
            if (first.line >= entry.firstLine && first.line <= entry.lastLine)
                message = firstLibraryError(entry.component, true);
        // For a line outside the entries, the calendars are searched without their inner
        // components, so that another entry's message isn't shown with this line number.
        for (const IcalComponentPtr &calendar : file.calendars)
            if (message.isEmpty())
                message = firstLibraryError(calendar.get(), false);
        if (message.isEmpty())
            message = QStringLiteral("Not an iCalendar line: %1").arg(first.text);
        return QStringLiteral("Line %1: %2").arg(first.line).arg(message);
    }
    for (const IcalComponentPtr &calendar : file.calendars) {
        const QString message = firstLibraryError(calendar.get(), true);
        if (!message.isEmpty())
            return QStringLiteral("At the end of the file: %1").arg(message);
    }
    if (file.calendars.empty())
        return QStringLiteral("The file holds no calendar (no BEGIN:VCALENDAR).");
    return {};
}

} // namespace

ParsedFile parseICalendar(const QByteArray &text, const ProgressFunction &progress)
{
    // A setting of the whole library: with it on, libical aborts the process at an error instead
    // of reporting it.
    icalerror_set_errors_are_fatal(0);
    ParsedFile file;
    LineSource src;
    src.data = text.constData();
    src.size = text.size();
    src.progress = &progress;

    icalparser *parser = icalparser_new();
    // The parser keeps this pointer to a local variable, so it must be freed before src goes out
    // of scope.
    icalparser_set_gen_data(parser, &src);
    std::vector<ErrorLine> errorLines;
    std::vector<std::pair<int, int>> pendingSpans; // of the open calendar's entries
    int depth = 0;
    int lastLine = 0;
    int calendarLine = 0; // where the open top-level component begins
    QString misplaced; // the first top-level component that is no VCALENDAR

    // Takes ownership of the component. The entries point into it and are matched with their spans
    // by position: the second component inside gets the span of the second BEGIN at depth 2.
    const auto takeCalendar = [&](icalcomponent *c) {
        file.calendars.emplace_back(c);
        if (icalcomponent_isa(c) != ICAL_VCALENDAR_COMPONENT && misplaced.isEmpty())
            misplaced
                = QStringLiteral("Line %1: a %2 outside of a VCALENDAR")
                      .arg(calendarLine)
                      .arg(QString::fromLatin1(icalcomponent_kind_to_string(icalcomponent_isa(c))));
        std::size_t i = 0;
        for (icalcomponent *inner = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); inner;
             inner = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT), ++i) {
            const auto span = i < pendingSpans.size() ? pendingSpans[i] : std::pair{0, 0};
            file.entries.push_back({inner, span.first, span.second});
        }
        pendingSpans.clear();
    };

    for (;;) {
        char *line = icalparser_get_line(parser, readLine);
        if (!line)
            break;
        const int firstLine = lastLine + 1;
        // libical reads one line ahead to see whether the next one continues this one.
        lastLine = src.ended ? src.linesStarted : src.linesStarted - 1;
        // An alarm inside an event opens at depth 3 and gets no span; its END brings the depth
        // back to 2, and the event's END then closes the span. Without an END, the span stays at
        // the BEGIN line.
        if (startsWith(line, "BEGIN:")) {
            if (++depth == 1)
                calendarLine = firstLine;
            else if (depth == 2)
                pendingSpans.emplace_back(firstLine, firstLine);
        } else if (startsWith(line, "END:")) {
            if (depth-- == 2 && !pendingSpans.empty())
                pendingSpans.back().second = lastLine;
        }
        icalcomponent *done = icalparser_add_line(parser, line);
        // Reading goes on after an error, because the message is looked up later in the finished
        // components. The text is copied here, before the buffer is freed.
        if (icalparser_get_state(parser) == ICALPARSER_ERROR)
            errorLines.push_back({firstLine, QString::fromUtf8(line)});
        icalmemory_free_buffer(line);
        if (done) {
            // Starts afresh even if BEGIN and END didn't balance in the lines counted here.
            depth = 0;
            takeCalendar(done);
        }
    }
    // What a missing END left open; the parser keeps it and frees it with itself.
    if (icalcomponent *rest = icalparser_clean(parser))
        takeCalendar(icalcomponent_new_clone(rest));
    icalparser_free(parser);

    // A stop ends the loop as the end of the text does, so error may then speak of what was cut
    // off; callers tell the cases apart by stopped.
    file.stopped = src.stopped;
    file.error = describeFirstError(file, errorLines);
    // A component outside of a calendar is told only when nothing else is wrong.
    if (file.error.isEmpty())
        file.error = misplaced;
    return file;
}

} // namespace exchange
