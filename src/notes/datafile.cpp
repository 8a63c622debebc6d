// The data file reader over the whole file, and the numbers of its geometry lines.
#include "datafile.h"

#include "datafilereader.h"

#include <cmath>

namespace notes {

DataFileHeader readDataFile(const QByteArray &bytes, NoteTable &notes)
{
    DataFileReader reader(notes);
    reader.add(bytes);
    return reader.finish();
}

double leadingNumber(QStringView line)
{
    qsizetype pos = 0;
    while (pos < line.size() && (line[pos] == u' ' || line[pos] == u'\t'))
        ++pos;
    QByteArray number;
    const auto take = [&](auto accept) {
        qsizetype count = 0;
        while (pos < line.size() && accept(line[pos].unicode())) {
            number += char(line[pos].unicode());
            ++pos;
            ++count;
        }
        return count;
    };
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };

    if (pos < line.size() && (line[pos] == u'-' || line[pos] == u'+'))
        number += char(line[pos++].unicode());
    qsizetype digits = take(isDigit);
    if (pos < line.size() && line[pos] == u'.') {
        number += '.';
        ++pos;
        digits += take(isDigit);
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it ("1E3", "1D3"); else the number ends before.
    if (pos + 1 < line.size() && QStringView(u"EeDd").contains(line[pos])) {
        qsizetype e = pos + 1;
        if (line[e] == u'-' || line[e] == u'+')
            ++e;
        if (e < line.size() && isDigit(line[e].unicode())) {
            number += 'E';
            number += QStringView(line.sliced(pos + 1, e - pos - 1)).toLatin1();
            pos = e;
            take(isDigit);
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

} // namespace notes
