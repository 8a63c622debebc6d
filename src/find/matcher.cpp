// The matcher and the search over every day.
#include "matcher.h"

#include "fold.h"
#include "notes/daywalk.h"
#include "textsearch.h"

namespace find {

namespace {

// The line that holds position `at` of the text: its number and its bounds, without the line
// break.
struct LineBounds
{
    int number = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
};

LineBounds lineAround(QStringView text, qsizetype at)
{
    LineBounds line;
    line.number = int(text.first(at).count(u'\n'));
    // lastIndexOf counts a negative start from the end, so the text's start is taken apart.
    line.begin = at == 0 ? 0 : text.lastIndexOf(u'\n', at - 1) + 1;
    line.end = text.indexOf(u'\n', at);
    if (line.end < 0)
        line.end = text.size();
    if (line.end > line.begin && text[line.end - 1] == u'\r')
        --line.end;
    return line;
}

// The line with the given number.
QStringView lineNumbered(QStringView text, int number)
{
    qsizetype begin = 0;
    for (int n = 0; n < number; ++n)
        begin = text.indexOf(u'\n', begin) + 1;
    return text.sliced(begin, lineAround(text, begin).end - begin);
}

// The match found at `at` of the text's search form (`folded`, or the text itself when it is
// ASCII), told in the original text's terms.
LineMatch describeMatch(
    QStringView text, bool ascii, QStringView folded, qsizetype at, const Query &query)
{
    LineMatch m;
    if (ascii) {
        const LineBounds line = lineAround(text, at);
        m.lineNumber = line.number;
        m.line = text.sliced(line.begin, line.end - line.begin).toString();
        m.start = at - line.begin;
        m.length = query.folded().size();
        return m;
    }
    // The search form keeps every line break, so the line has the same number in both.
    const LineBounds foldedLine = lineAround(folded, at);
    m.lineNumber = foldedLine.number;
    const QStringView line = lineNumbered(text, m.lineNumber);
    const qsizetype inLine = at - foldedLine.begin;
    const SourceSpan span = sourceOfFolded(line, inLine, inLine + query.folded().size());
    m.line = line.toString();
    m.start = span.begin;
    m.length = span.end - span.begin;
    return m;
}

} // namespace

Query::Query(QStringView typed)
{
    if (typed.contains(u'\n') || typed.contains(u'\r'))
        return;
    m_folded = fold(typed);
    m_ascii = find::isAscii(m_folded);
}

std::optional<LineMatch> matchText(QStringView text, const Query &query)
{
    if (query.matchesNothing())
        return std::nullopt;
    const bool ascii = isAscii(text);
    if (ascii && !query.isAscii())
        return std::nullopt;
    const QString folded = ascii ? QString() : fold(text);
    const QStringView searched = ascii ? text : QStringView(folded);
    const qsizetype at = indexOfFolded(searched, query.folded());
    if (at < 0)
        return std::nullopt;
    return describeMatch(text, ascii, folded, at, query);
}

NoteSearch::NoteSearch()
    : m_entries(size_t(notes::firstDay().daysTo(notes::lastDay()) + 1))
{ }

const NoteSearch::Entry &NoteSearch::entry(int index, const QString &note)
{
    Entry &e = m_entries[size_t(index)];
    if (e.note.constData() != note.constData() || e.note.size() != note.size()) {
        e.note = note;
        e.ascii = isAscii(note);
        e.folded = e.ascii ? QString() : fold(note);
    }
    return e;
}

template<typename Visit>
void NoteSearch::forEachNote(const notes::NoteTable &table, QDate first, QDate last, Visit visit)
{
    notes::forEachDay(first, last, [&](std::size_t index, int y, int m, int d) {
        const QString &note = table.text(m, d, y);
        if (!note.isEmpty())
            visit(int(index), y, m, d, note);
    });
}

void NoteSearch::searchDays(const notes::NoteTable &table, const Query &query, QDate first,
    QDate last, std::vector<DayMatch> &out)
{
    if (query.matchesNothing())
        return;
    forEachNote(table, first, last, [&](int index, int y, int m, int d, const QString &note) {
        const Entry &e = entry(index, note);
        if (e.ascii && !query.isAscii())
            return;
        const QStringView searched = e.ascii ? QStringView(e.note) : QStringView(e.folded);
        const qsizetype at = indexOfFolded(searched, query.folded());
        if (at >= 0)
            out.push_back({QDate(y, m, d), describeMatch(e.note, e.ascii, e.folded, at, query)});
    });
}

void NoteSearch::prepareDays(const notes::NoteTable &table, QDate first, QDate last)
{
    forEachNote(table, first, last,
        [&](int index, int, int, int, const QString &note) { entry(index, note); });
}

std::vector<DayMatch> NoteSearch::searchAll(const notes::NoteTable &table, const Query &query)
{
    std::vector<DayMatch> out;
    searchDays(table, query, notes::firstDay(), notes::lastDay(), out);
    return out;
}

} // namespace find
