// libical's parser fed one unfolded line at a time, counting the file's lines on the way.
#include "exchange/icalparse.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <optional>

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

// The name of a content line and where its value begins (past the colon that ends the
// parameters, whose quoted values may hold colons); -1 when the line has no such colon.
qsizetype valueStart(const QByteArray &line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i + 1;
    }
    return -1;
}

QString nameOf(const QByteArray &line, qsizetype colon)
{
    QByteArray name = line.left(colon);
    if (const qsizetype semicolon = name.indexOf(';'); semicolon >= 0)
        name.truncate(semicolon);
    return QString::fromUtf8(name.trimmed()).toUpper();
}

// A line the library refused: what it is, or nothing for a property it does not know, which
// it drops as the standard lets a reader do.
std::optional<ParseProblem> problemOf(const char *text, int line, int depth, const QString &in)
{
    QByteArray bytes(text);
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    if (bytes.trimmed().isEmpty())
        return std::nullopt;
    const qsizetype start = valueStart(bytes);
    if (start < 0 || start == 1)
        return ParseProblem{
            ParseProblem::Kind::NotALine, line, depth, in, {}, QString::fromUtf8(bytes)};
    const QString name = nameOf(bytes, start - 1);
    if (!name.startsWith(QLatin1String("X-"))
        && icalproperty_string_to_kind(name.toLatin1().constData()) == ICAL_NO_PROPERTY)
        return std::nullopt;
    return ParseProblem{ParseProblem::Kind::UnreadableValue, line, depth, in, name,
        QString::fromUtf8(bytes.mid(start))};
}

struct OpenComponent
{
    QString name;
    int line = 0;
};

// The lines of a component directly inside a VCALENDAR, and its kind by the name its BEGIN
// gives.
struct Span
{
    icalcomponent_kind kind = ICAL_NO_COMPONENT;
    int first = 0;
    int last = 0;
};

// A name the library does not know makes a component of its own kind for such.
icalcomponent_kind kindOf(const QString &name)
{
    const icalcomponent_kind kind = icalcomponent_string_to_kind(name.toLatin1().constData());
    return kind == ICAL_NO_COMPONENT ? ICAL_X_COMPONENT : kind;
}

} // namespace

ParsedFile parseICalendar(const QByteArray &text, const ProgressFunction &progress)
{
    icalerror_set_errors_are_fatal(0);
    ParsedFile file;
    LineSource src;
    src.data = text.constData();
    src.size = text.size();
    // Written by some programs at the start of a UTF-8 file; no part of the first line.
    if (text.startsWith("\xEF\xBB\xBF")) {
        src.data += 3;
        src.size -= 3;
    }
    src.progress = &progress;

    icalparser *parser = icalparser_new();
    icalparser_set_gen_data(parser, &src);
    std::vector<ParseProblem> problems;
    std::vector<OpenComponent> open; // from the top-level one inward
    std::vector<Span> pendingSpans; // of the open calendar's entries, in the file's order
    int lastLine = 0;

    const auto takeCalendar = [&](icalcomponent *c) {
        file.calendars.emplace_back(c);
        if (icalcomponent_isa(c) != ICAL_VCALENDAR_COMPONENT) {
            pendingSpans.clear();
            return;
        }
        // The library does not keep every component where the file has it (a VTIMEZONE among
        // the entries moves): each takes the next span of its kind, and the entries are put
        // back in the file's order.
        std::map<icalcomponent_kind, std::deque<Span>> byKind;
        for (const Span &span : pendingSpans)
            byKind[span.kind].push_back(span);
        const auto firstNew = file.entries.size();
        for (icalcomponent *inner = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); inner;
             inner = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
            std::deque<Span> &spans = byKind[icalcomponent_isa(inner)];
            Span span;
            if (!spans.empty()) {
                span = spans.front();
                spans.pop_front();
            }
            file.entries.push_back({inner, span.first, span.last, {}});
        }
        std::stable_sort(file.entries.begin() + std::ptrdiff_t(firstNew), file.entries.end(),
            [](const ParsedEntry &a, const ParsedEntry &b) { return a.firstLine < b.firstLine; });
        pendingSpans.clear();
    };

    for (;;) {
        char *line = icalparser_get_line(parser, readLine);
        if (!line)
            break;
        const int firstLine = lastLine + 1;
        // libical reads one line ahead to see whether the next one continues this one.
        lastLine = src.ended ? src.linesStarted : src.linesStarted - 1;
        const bool begins = startsWith(line, "BEGIN:");
        const bool ends = startsWith(line, "END:");
        // An END of a component that is not open (its BEGIN line was damaged) would close
        // the ones that are, and the rest of the file would stand outside its calendar.
        if (ends) {
            const QString name = QString::fromUtf8(line + 4).trimmed().toUpper();
            if (std::none_of(open.begin(), open.end(),
                    [&](const OpenComponent &c) { return c.name == name; })) {
                problems.push_back({ParseProblem::Kind::NotALine, firstLine, int(open.size()),
                    open.empty() ? QString() : open.back().name, {},
                    QString::fromUtf8(line).trimmed()});
                icalmemory_free_buffer(line);
                continue;
            }
        }
        if (begins) {
            const QString name = QString::fromUtf8(line + 6).trimmed().toUpper();
            if (open.empty() && name != QLatin1String("VCALENDAR"))
                problems.push_back(
                    {ParseProblem::Kind::OutsideCalendar, firstLine, 1, name, {}, {}});
            open.push_back({name, firstLine});
            if (open.size() == 2)
                pendingSpans.push_back({kindOf(name), firstLine, firstLine});
        } else if (ends && !open.empty()) {
            if (open.size() == 2 && !pendingSpans.empty())
                pendingSpans.back().last = lastLine;
            open.pop_back();
        }
        icalcomponent *done = icalparser_add_line(parser, line);
        const bool refused = icalparser_get_state(parser) == ICALPARSER_ERROR;
        if (!begins && !ends && (refused || open.empty()) && *line) {
            const QString in = open.empty() ? QString() : open.back().name;
            if (auto problem = problemOf(line, firstLine, int(open.size()), in))
                problems.push_back(std::move(*problem));
        }
        icalmemory_free_buffer(line);
        if (done) {
            open.clear();
            takeCalendar(done);
        }
    }
    if (open.size() >= 2 && !pendingSpans.empty())
        pendingSpans.back().last = lastLine; // an entry cut off runs to the end
    for (std::size_t i = 0; i < open.size(); ++i)
        problems.push_back(
            {ParseProblem::Kind::NoEnd, open[i].line, int(i) + 1, open[i].name, {}, {}});
    // What a missing END left open; the parser keeps it and frees it with itself.
    if (icalcomponent *rest = icalparser_clean(parser))
        takeCalendar(icalcomponent_new_clone(rest));
    icalparser_free(parser);

    // Each problem goes to the entry whose lines hold it, else to the file.
    std::stable_sort(problems.begin(), problems.end(),
        [](const ParseProblem &a, const ParseProblem &b) { return a.line < b.line; });
    auto entry = file.entries.begin();
    for (ParseProblem &problem : problems) {
        while (entry != file.entries.end() && entry->lastLine < problem.line)
            ++entry;
        if (problem.depth >= 2 && entry != file.entries.end() && problem.line >= entry->firstLine)
            entry->problems.push_back(std::move(problem));
        else
            file.problems.push_back(std::move(problem));
    }
    file.stopped = src.stopped;
    return file;
}

} // namespace exchange
