// Decoding the data file's bytes part by part, once the encoding of the whole file is known.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace notes {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut off.
bool isValidUtf8(QByteArrayView bytes);

QString decodeCp1252(QByteArrayView bytes);

// UTF-8 with a leading U+FEFF kept: only the start of the whole file may hold a byte order mark,
// and QString::fromUtf8 would drop one at the start of every part it decodes.
QString decodeUtf8(QByteArrayView bytes);

// The encoding is decided for the whole file, so that every part of one file decodes alike.
class DataFileDecoder
{
public:
    explicit DataFileDecoder(QByteArrayView file)
        : m_utf8(isValidUtf8(file))
    { }

    bool isUtf8() const { return m_utf8; }

    // The file without the byte order mark that some editors put before UTF-8 text.
    QByteArrayView text(QByteArrayView file) const
    {
        return m_utf8 && file.startsWith("\xEF\xBB\xBF") ? file.sliced(3) : file;
    }

    QString operator()(QByteArrayView part) const
    {
        return m_utf8 ? decodeUtf8(part) : decodeCp1252(part);
    }

private:
    bool m_utf8;
};

} // namespace notes
