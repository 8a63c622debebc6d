// The data file's text encoding: UTF-8 when the bytes are valid UTF-8, else Windows-1252,
// the code page that files written on Western Windows systems are in.
#include "datafile.h"

#include <QStringDecoder>

namespace notes {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes that the code page leaves
// undefined map to the C1 control of the same number, as Windows itself decodes them, so that
// no byte of a file is lost.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

QString decodeCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

} // namespace

QString decodeDataFileText(const QByteArray &bytes)
{
    // Stateless, so that a sequence cut off at the end of the file counts as an error too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeCp1252(bytes);
}

} // namespace notes
