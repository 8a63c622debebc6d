// The Markdown export.
#include "exchange/markdownexport.h"

#include "exchange/icalexport.h"
#include "platform/dates.h"

#include <QRegularExpression>

namespace exchange {

QString markdownItemText(const QString &paragraph)
{
    QString text;
    text.reserve(paragraph.size() + 8);
    for (const QChar c : paragraph) {
        // Marks of emphasis, code, links and inline HTML anywhere in a line.
        if (QStringView(u"\\`*_[]<>").contains(c))
            text += u'\\';
        text += c;
    }
    // Marks that start a heading, a quote, a list or a numbered list only at the line's start:
    // the mark itself, or the dot or parenthesis after the number.
    static const QRegularExpression blockMark(QStringLiteral("^(?:[#>+\\-=|~]|\\d+[.)])"));
    const QRegularExpressionMatch m = blockMark.match(text);
    if (m.hasMatch())
        text.insert(m.capturedLength() == 1 ? 0 : m.capturedLength() - 1, u'\\');
    return text;
}

QString exportMarkdown(
    const notes::NoteTable &notes, const QString &toDo, const MarkdownOptions &options)
{
    QString out = QStringLiteral("# ") + options.title + QLatin1String("\n");
    if (options.includeToDo) {
        const QStringList items = toDoItems(toDo);
        if (!items.isEmpty()) {
            out += QLatin1String("\n## To Do\n\n");
            for (const QString &item : items)
                out += QLatin1String("- [ ] ") + markdownItemText(item.trimmed()) + u'\n';
        }
    }
    for (QDate d = options.range.first; d <= options.range.last; d = d.addDays(1)) {
        const QString &note = notes.note(d);
        if (note.isEmpty())
            continue;
        out += QLatin1String("\n## ") + platform::formatDate(d, u"dddd, mmmm d, yyyy")
            + QLatin1String("\n\n");
        for (const QString &paragraph : QString(note).replace(u'\r', QString()).split(u'\n'))
            if (!paragraph.trimmed().isEmpty())
                out += QLatin1String("- ") + markdownItemText(paragraph.trimmed()) + u'\n';
    }
    return out;
}

} // namespace exchange
