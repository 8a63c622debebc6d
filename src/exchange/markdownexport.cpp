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

} // namespace

QString markdownItemText(const QString &paragraph)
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
                out += QLatin1String("- [ ] ") + markdownItemText(item.trimmed()) + u'\n';
        }
    }
    const auto day = [&](QDate d, const QString &note) {
        out += QLatin1String("\n## ") + english.toString(d, u"dddd, MMMM d, yyyy")
            + QLatin1String("\n\n");
        for (const QStringView paragraph : qTokenize(note, u'\n')) {
            const QStringView words = paragraph.trimmed();
            if (!words.isEmpty())
                out += QLatin1String("- ") + markdownItemText(words.toString()) + u'\n';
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
