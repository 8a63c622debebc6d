// The per-item decisions of a sync.
#include "sync/decision.h"

#include "recovery/merge.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>

namespace syncfolder {

DayDecision decideDay(
    const QString &synced, const QString &here, const std::optional<QString> &folder)
{
    DayDecision d;
    if (!folder) {
        // Removed elsewhere: gone here too unless it changed here since; written again if so.
        d.text = !synced.isEmpty() && here == synced ? QString() : here;
        d.changesHere = d.text != here;
        d.writesFolder = !d.text.isEmpty();
        return d;
    }
    d.text = recovery::mergeText(synced, here, *folder, &d.keptBoth);
    d.changesHere = d.text != here;
    d.writesFolder = d.text != *folder;
    return d;
}

QByteArray textHash(const QString &text)
{
    // The UTF-16 as it is held: no conversion on the way, the same text the same hash.
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(text.utf16()), text.size() * 2),
        QCryptographicHash::Sha1)
        .left(16);
}

QString syncedText(
    const QByteArray &hash, const QString &here, const std::optional<QString> &folder)
{
    if (hash.isEmpty())
        return {};
    if (textHash(here) == hash)
        return here;
    if (folder && textHash(*folder) == hash)
        return *folder;
    // Longer than both, so equal to neither.
    return here + folder.value_or(QString()) + u'\n';
}

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The To Do text's lines, with which of them are still unclaimed by an item.
class ToDoLines
{
public:
    explicit ToDoLines(const QString &toDo)
        : m_lines(toDo.isEmpty() ? QStringList() : toDo.split(kLineEnd))
        , m_claimed(m_lines.size(), false)
    { }

    // The first unclaimed line of the text, claimed now; -1 when there is none.
    qsizetype claim(const QString &text)
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i)
            if (!m_claimed[i] && m_lines[i] == text) {
                m_claimed[i] = true;
                return i;
            }
        return -1;
    }
    void replace(qsizetype at, const QString &text) { m_lines[at] = text; }
    void drop(qsizetype at) { m_dropped.insert(at); }
    void append(const QString &text)
    {
        m_lines.append(text);
        m_claimed.append(true);
    }
    // The lines that hold something and no item claimed: added here.
    QList<qsizetype> unclaimed() const
    {
        QList<qsizetype> at;
        for (qsizetype i = 0; i < m_lines.size(); ++i)
            if (!m_claimed[i] && !m_lines[i].trimmed().isEmpty())
                at.append(i);
        return at;
    }
    const QString &line(qsizetype at) const { return m_lines[at]; }
    QString text() const
    {
        QStringList kept;
        for (qsizetype i = 0; i < m_lines.size(); ++i)
            if (!m_dropped.contains(i))
                kept.append(m_lines[i]);
        return kept.join(kLineEnd);
    }

private:
    QStringList m_lines;
    QList<bool> m_claimed;
    QSet<qsizetype> m_dropped;
};

} // namespace

ToDoDecision decideToDo(const QList<ToDoItem> &synced, const QString &here,
    const QList<ToDoItem> &folder, const ToDoUid &uidOf)
{
    ToDoDecision d;
    ToDoLines lines(here);
    QHash<QString, ToDoItem> inFolder;
    for (const ToDoItem &item : folder)
        inFolder.insert(item.uid, item);
    QSet<QString> seen;
    const auto keep = [&](const ToDoItem &item) { d.synced.append(item); };

    for (const ToDoItem &s : synced) {
        seen.insert(s.uid);
        const auto f = inFolder.constFind(s.uid);
        if (s.done) {
            // Completed and gone from the list; it comes back only when reopened elsewhere.
            if (f != inFolder.cend() && !f->done) {
                seen.remove(s.uid);
                continue;
            }
            if (f != inFolder.cend())
                keep(*f);
            continue;
        }
        const qsizetype at = lines.claim(s.text);
        if (f == inFolder.cend()) {
            if (at >= 0) { // removed elsewhere, unchanged here
                lines.drop(at);
                ++d.changedHere;
            }
            continue;
        }
        if (f->done) {
            if (at >= 0) {
                lines.drop(at);
                ++d.changedHere;
            }
            keep(*f);
        } else if (f->text == s.text) {
            if (at >= 0)
                keep(*f);
            else
                d.remove.append(s.uid); // removed here
        } else {
            // Changed elsewhere: its new text here, also when it was removed here.
            if (at >= 0)
                lines.replace(at, f->text);
            else
                lines.append(f->text);
            ++d.changedHere;
            keep(*f);
        }
    }
    for (const ToDoItem &f : folder) {
        if (seen.contains(f.uid))
            continue;
        seen.insert(f.uid);
        if (!f.done && lines.claim(f.text) < 0) {
            lines.append(f.text);
            ++d.changedHere;
        }
        keep(f);
    }
    // Added here: the uid of its text and place among the items of that text, unless taken.
    QHash<QString, int> repeats;
    for (const qsizetype at : lines.unclaimed()) {
        const QString &text = lines.line(at);
        QString uid;
        do
            uid = uidOf(text, repeats[text]++);
        while (seen.contains(uid));
        seen.insert(uid);
        d.write.append({uid, text, false});
        keep(d.write.last());
    }
    d.toDo = lines.text();
    return d;
}

} // namespace syncfolder
