// Decoding the data file's bytes part by part, each line in its own encoding.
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

// The text of a part of the file, line by line: a line that is valid UTF-8 is UTF-8, any other
// line Windows-1252. So one stray Latin-1 byte cannot turn the UTF-8 text around it into
// mojibake, and a file that is all UTF-8 or all Windows-1252 reads as a whole.
QString decodeLines(QByteArrayView part);

// Decodes the parts of one file: the whole file is checked once, so that a file of valid UTF-8
// (the writer's own) needs no check of each line.
class DataFileDecoder
{
public:
    explicit DataFileDecoder(QByteArrayView file)
        : m_utf8(isValidUtf8(file))
    { }

    // The file without the byte order mark that some editors put before UTF-8 text.
    static QByteArrayView text(QByteArrayView file)
    {
        return file.startsWith("\xEF\xBB\xBF") ? file.sliced(3) : file;
    }

    QString operator()(QByteArrayView part) const
    {
        return m_utf8 ? decodeUtf8(part) : decodeLines(part);
    }

private:
    bool m_utf8;
};

} // namespace notes
