// replaceRepeatedly as one left-to-right pass: the output so far never holds an occurrence, so the
// first occurrence of the whole text is always the one that the newest character completes.
#include "replacerepeatedly.h"

#include <vector>

namespace events {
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

QString replaceRepeatedly(const QString &source, const QString &search, const QString &replacement)
{
    const qsizetype m = search.size();
    if (m == 0 || !source.contains(search))
        return source;
    if (replacement.contains(search))
        return QString(source).replace(search, replacement);

    const std::vector<qsizetype> border = borders(search);
    // out[0, length) is the text before the search position; matched[i] is how much of the
    // search text ends at out[i], so that dropping the tail of out restores the matcher exactly.
    std::vector<QChar> out(source.size());
    std::vector<qsizetype> matched(source.size());
    qsizetype length = 0;
    // A replacement goes back in front of the unread source and is read again, because it can
    // complete an occurrence with the text before or after it. Kept reversed, read from the back.
    std::vector<QChar> pending;
    qsizetype next = 0;

    for (;;) {
        QChar c;
        if (!pending.empty()) {
            c = pending.back();
            pending.pop_back();
        } else if (next < source.size()) {
            c = source[next++];
        } else {
            break;
        }
        qsizetype q = length ? matched[length - 1] : 0;
        while (q > 0 && search[q] != c)
            q = border[q - 1];
        if (search[q] == c)
            ++q;
        if (length == qsizetype(out.size())) { // only a replacement longer than the search
            out.resize(out.size() * 2 + 16);
            matched.resize(out.size());
        }
        out[length] = c;
        matched[length] = q;
        ++length;
        if (q == m) {
            length -= m;
            pending.insert(pending.end(), replacement.crbegin(), replacement.crend());
        }
    }
    return QString(out.data(), length);
}

} // namespace events
