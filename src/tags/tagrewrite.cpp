// Tags renamed and removed in the notes.
#include "tagrewrite.h"

#include "tagtext.h"

#include <QCoreApplication>

namespace tags {

namespace {

// Just the space and the tab, the same two that numberAfter skips between a tag and its number.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The tags of `key` in the text.
std::vector<TagSpan> spansOf(QStringView text, QStringView key)
{
    // The spans keep the order of findTags, ascending and without overlap; the callers copy the
    // text between them in one pass and depend on that. `key` must be in the form tagKey gives, or
    // nothing matches.
    std::vector<TagSpan> spans;
    for (const TagSpan &span : findTags(text))
        if (tagKey(text.sliced(span.start, span.length)) == key)
            spans.push_back(span);
    return spans;
}

// What the line from `begin` to `end` is without the tags at `spans` (all of them inside).
QString lineWithout(QStringView line, qsizetype offset, const std::vector<TagSpan> &spans)
{
    // Spans count from the start of the whole text, so `offset`, the line's place in it, is taken
    // off each one. "ran #run, slept" without #run becomes "ran, slept": a comma follows the tag,
    // so the blank before it goes.
    QString out;
    qsizetype from = 0;
    for (const TagSpan &span : spans) {
        qsizetype start = span.start - offset;
        qsizetype end = start + span.length;
        // One blank goes with the tag: the one after it, or at the line's end the one before.
        if (end < line.size() && isBlank(line[end]))
            ++end;
        else if (start > from && isBlank(line[start - 1]))
            --start;
        // `start` may not fall below `from`, or this length would be negative. In "#run #run" the
        // first tag already takes the blank between them, so the second must not take it again.
        out += line.sliced(from, start - from);
        from = end;
    }
    out += line.sliced(from);
    return out;
}

} // namespace

QString renameInText(QStringView text, QStringView key, QStringView newTag)
{
    QString out;
    qsizetype from = 0;
    // The spans are found in the old text before anything is replaced, so a new tag is never
    // searched itself. With the key of #run and "#jog", "#run 5, then #run" becomes "#jog 5, then
    // #jog".
    for (const TagSpan &span : spansOf(text, key)) {
        out += text.sliced(from, span.start - from);
        out += newTag;
        from = span.start + span.length;
    }
    out += text.sliced(from);
    return out;
}

QString removeFromText(QStringView text, QStringView key)
{
    const std::vector<TagSpan> spans = spansOf(text, key);
    if (spans.empty())
        return text.toString();
    QString out;
    std::size_t next = 0;
    bool droppedLast = false;
    // The bound is inclusive so that a text ending in a line break gets one more pass for the
    // empty line after it. That pass clears droppedLast: "note\n#run\n" becomes "note\n" and keeps
    // its break.
    for (qsizetype begin = 0; begin <= text.size();) {
        qsizetype end = begin;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        // Steps over "\r\n", "\n" or a lone "\r" as one break, so each line keeps the kind it had.
        qsizetype breakEnd = end;
        if (breakEnd < text.size() && text[breakEnd] == u'\r')
            ++breakEnd;
        if (breakEnd < text.size() && text[breakEnd] == u'\n')
            ++breakEnd;
        std::vector<TagSpan> inLine;
        // A tag's name cannot hold a line break, so each span lies within one line and `next` only
        // moves forward.
        while (next < spans.size() && spans[next].start < end)
            inLine.push_back(spans[next++]);
        const QStringView line = text.sliced(begin, end - begin);
        const QString kept = inLine.empty() ? line.toString() : lineWithout(line, begin, inLine);
        // A blank line that held no tag stays; only one emptied by the removal is dropped.
        if (!inLine.empty() && kept.trimmed().isEmpty()) {
            droppedLast = breakEnd == end; // the text's last line: the break before it goes too
        } else {
            out += kept;
            out += text.sliced(end, breakEnd - end);
            droppedLast = false;
        }
        if (breakEnd == end)
            break;
        begin = breakEnd;
    }
    // "note\n#run" has left "note\n" here and ends as "note". The '\n' is tested before the '\r'
    // so that a "\r\n" goes whole.
    if (droppedLast) {
        if (out.endsWith(u'\n'))
            out.chop(1);
        if (out.endsWith(u'\r'))
            out.chop(1);
    }
    return out;
}

QString withTagsAtEnd(QStringView text, const QStringList &tags)
{
    QStringList held;
    for (const QString &tag : distinctTags(text))
        held.append(tagKey(tag));
    QString out = text.toString();
    for (const QString &tag : tags) {
        const QString key = tagKey(tag);
        if (held.contains(key))
            continue;
        // A tag given twice, even in another case, is added once.
        held.append(key);
        // Without a blank before it the '#' would stand inside a word and make no tag. A text that
        // ends in a line break needs none.
        if (!out.isEmpty() && !out.back().isSpace())
            out += u' ';
        out += tag;
    }
    return out;
}

void renameInNotes(
    notes::NoteTable &table, const std::vector<QDate> &days, QStringView key, QStringView newTag)
{
    // Only the days given are rewritten; a day left out of `days` keeps its old tag.
    for (const QDate day : days)
        table.setNote(day, renameInText(table.note(day), key, newTag));
}

void removeFromNotes(notes::NoteTable &table, const std::vector<QDate> &days, QStringView key)
{
    for (const QDate day : days)
        table.setNote(day, removeFromText(table.note(day), key));
}

QString renameCommandText(const QString &shownTag)
{
    return QCoreApplication::translate("tags", "Rename Tag %1").arg(shownTag);
}

QString removeCommandText(const QString &shownTag)
{
    return QCoreApplication::translate("tags", "Remove Tag %1").arg(shownTag);
}

} // namespace tags
