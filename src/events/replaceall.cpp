// ReplaceAll as one left-to-right pass: the output so far never holds an occurrence, so the
// first occurrence of the whole text is always the one that the newest character completes.
#include "replaceall.h"

#include <vector>

namespace Settings {
namespace {

// Knuth-Morris-Pratt borders: border[i] is the length of the longest proper prefix of
// search[0..i] that is also its suffix.
std::vector<qsizetype> borders(const QString &search)
{
    std::vector<qsizetype> border(search.size(), 0);
    qsizetype k = 0;
    for (qsizetype i = 1; i < search.size(); ++i) {
        while (k > 0 && search[i] != search[k])
            k = border[k - 1];
        if (search[i] == search[k])
            ++k;
        border[i] = k;
    }
    return border;
}

} // namespace

QString ReplaceAll(const QString &source, const QString &search, const QString &replacement)
{
    const qsizetype m = search.size();
    if (m == 0 || !source.contains(search))
        return source;
    if (replacement.contains(search))
        return QString(source).replace(search, replacement);

    const std::vector<qsizetype> border = borders(search);
    // out is the text before the search position; matched[i] is how much of the search text
    // ends at out[i], so that removing the tail of out restores the matcher exactly.
    QString out;
    out.reserve(source.size());
    std::vector<qsizetype> matched;
    matched.reserve(source.size());
    // A replacement goes back in front of the unread source and is read again, because it can
    // complete an occurrence with the text before or after it. Kept reversed, read from the back.
    QString pending;
    qsizetype next = 0;

    for (;;) {
        QChar c;
        if (!pending.isEmpty()) {
            c = pending.back();
            pending.chop(1);
        } else if (next < source.size()) {
            c = source[next++];
        } else {
            break;
        }
        qsizetype q = matched.empty() ? 0 : matched.back();
        while (q > 0 && search[q] != c)
            q = border[q - 1];
        if (search[q] == c)
            ++q;
        out.append(c);
        matched.push_back(q);
        if (q == m) {
            out.chop(m);
            matched.resize(matched.size() - m);
            for (qsizetype k = replacement.size() - 1; k >= 0; --k)
                pending.append(replacement[k]);
        }
    }
    return out;
}

} // namespace Settings
