// The Markdown export.
#include "exchange/markdownexport.h"

#include "exchange/icalexport.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringTokenizer>
#include <algorithm>

namespace exchange {

namespace {

// Marks of emphasis, code, links and inline HTML, wherever they stand.
bool isInlineMark(QChar c)
{
    // The backslash is among the marks so that one in the note stays visible and can't escape the
    // character after it.
    switch (c.unicode()) {
    case u'\\':
    case u'`':
    case u'*':
    case u'_':
    case u'[':
    case u']':
    case u'<':
    case u'>':
        return true;
    default:
        return false;
    }
}

// The words with their Markdown marks escaped, so that they read as the note's own words.
QString escapedMarks(const QString &paragraph)
{
    QString text = paragraph;
    if (std::any_of(paragraph.begin(), paragraph.end(), isInlineMark)) {
        text.clear();
        text.reserve(paragraph.size() + 8);
        for (const QChar c : paragraph) {
            if (isInlineMark(c))
                text += u'\\';
            text += c;
        }
    }
    // Marks that start a heading, a quote, a list or a numbered list only at the line's start:
    // the mark itself, or the dot or parenthesis after the number.
    if (text.isEmpty()
        || !(QStringView(u"#+-=|~").contains(text.front()) || text.front().isDigit()))
        return text;
    static const QRegularExpression blockMark(QStringLiteral("^(?:[#+\\-=|~]|\\d+[.)])"));
    const QRegularExpressionMatch m = blockMark.match(text);
    if (m.hasMatch())
        text.insert(m.capturedLength() == 1 ? 0 : m.capturedLength() - 1, u'\\');
    return text;
}

// The paragraph without the blanks and the CR at its end, which Markdown has no use for (two
// blanks there would make a line break).
QString withoutEndBlanks(QStringView paragraph)
{
    qsizetype end = paragraph.size();
    while (end > 0 && paragraph[end - 1].isSpace())
        --end;
    return paragraph.left(end).toString();
}

} // namespace

QString markdownItemText(const QString &paragraph)
{
    // Markdown takes blanks at a line's start for the list's indent (four of them make code)
    // and drops them from the text: the paragraph's own indent goes as non-breaking spaces,
    // which it keeps, a tab as four. Other blanks (a non-breaking one) stay as they are.
    QString indent;
    qsizetype start = 0;
    for (; start < paragraph.size() && paragraph[start].isSpace(); ++start) {
        const QChar c = paragraph[start];
        if (c == u' ')
            indent += QChar::Nbsp;
        else if (c == u'\t')
            indent += QString(4, QChar::Nbsp);
        else if (c.unicode() >= 0x20)
            indent += c;
    }
    // Control characters but the tab are no text to a Markdown reader (an HTML page may not
    // hold them, a terminal obeys an escape): left out, as the indent's are.
    QString rest = paragraph.mid(start);
    rest.removeIf(
        [](QChar c) { return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f; });
    return indent + escapedMarks(rest);
}

QString exportMarkdown(
    const notes::NoteTable &notes, const QString &toDo, const MarkdownOptions &options)
{
    const QLocale english = QLocale::c();
    QString out = QStringLiteral("# ") + options.title + QLatin1String("\n");
    if (options.includeToDo) {
        const QStringList items = toDoItems(toDo);
        if (!items.isEmpty()) {
            out += QLatin1String("\n## To Do\n\n");
            for (const QString &item : items)
                out += QLatin1String("- [ ] ") + markdownItemText(withoutEndBlanks(item)) + u'\n';
        }
    }
    const auto day = [&](QDate d, const QString &note) {
        // A note of blanks has no item to list: no heading without one.
        if (note.trimmed().isEmpty())
            return;
        out += QLatin1String("\n## ") + english.toString(d, u"dddd, MMMM d, yyyy")
            + QLatin1String("\n\n");
        for (const QStringView paragraph : qTokenize(note, u'\n')) {
            if (!paragraph.trimmed().isEmpty())
                out += QLatin1String("- ") + markdownItemText(withoutEndBlanks(paragraph)) + u'\n';
        }
    };
    for (const DayNote &kept : keptDaysBefore(notes, options.range))
        day(kept.day, kept.note);
    for (QDate d = options.range.first; d <= options.range.last; d = d.addDays(1))
        if (const QString &note = notes.note(d); !note.isEmpty())
            day(d, note);
    for (const DayNote &kept : keptDaysAfter(notes, options.range))
        day(kept.day, kept.note);
    return out;
}

} // namespace exchange
