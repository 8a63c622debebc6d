// The data file's text encoding: UTF-8 for each line that is valid UTF-8, else Windows-1252,
// the code page that files written on Western Windows systems are in.
#include "datafile.h"
#include "datafiletext.h"

#include <QStringDecoder>
#include <cstring>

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

} // namespace

namespace {

// The length of the valid UTF-8 sequence at p (a lead byte of 0x80 or above), 0 when the bytes
// there are no valid sequence: no overlong forms, no surrogates, nothing above U+10FFFF.
int sequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char lead = *p;
    // The lead byte gives the length and the range of the first continuation byte.
    int continuation = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        if (lead == 0xE0)
            low = 0xA0; // overlong below U+0800
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        if (lead == 0xF0)
            low = 0x90; // overlong below U+10000
        else if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (end - p <= continuation || p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i <= continuation; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    return continuation + 1;
}

// A byte of a file name that is no part of valid UTF-8 stands for itself as a lone surrogate,
// which valid UTF-8 can never give.
constexpr char16_t kEscapedByte = 0xDC00;

} // namespace

namespace {

enum class Utf8Form { Ascii, Valid, Invalid };

Utf8Form utf8Form(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    bool ascii = true;
    while (p < end) {
        // Notes are mostly ASCII: skip it eight bytes at a time.
        quint64 chunk;
        while (end - p >= 8 && (std::memcpy(&chunk, p, 8), (chunk & 0x8080808080808080ULL) == 0))
            p += 8;
        if (p == end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = sequenceLength(p, end);
        if (length == 0)
            return Utf8Form::Invalid;
        ascii = false;
        p += length;
    }
    return ascii ? Utf8Form::Ascii : Utf8Form::Valid;
}

} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    return utf8Form(bytes) != Utf8Form::Invalid;
}

QString decodeFileName(QByteArrayView native)
{
    QString name;
    name.reserve(native.size());
    const auto *p = reinterpret_cast<const unsigned char *>(native.data());
    const auto *const end = p + native.size();
    while (p < end) {
        const int length = *p < 0x80 ? 1 : sequenceLength(p, end);
        if (length == 0) {
            name += QChar(char16_t(kEscapedByte + *p));
            ++p;
        } else {
            name += QString::fromUtf8(reinterpret_cast<const char *>(p), length);
            p += length;
        }
    }
    return name;
}

QByteArray encodeFileName(QStringView name)
{
    QByteArray native;
    native.reserve(name.size());
    qsizetype start = 0; // of the run of text not yet encoded
    for (qsizetype i = 0; i <= name.size(); ++i) {
        const bool escaped = i < name.size() && name[i].unicode() >= kEscapedByte + 0x80
            && name[i].unicode() <= kEscapedByte + 0xFF
            && (i == 0 || !name[i - 1].isHighSurrogate());
        if (!escaped && i < name.size())
            continue;
        native += name.sliced(start, i - start).toUtf8();
        if (escaped)
            native += char(name[i].unicode() - kEscapedByte);
        start = i + 1;
    }
    return native;
}

QString decodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

QString decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

QString decodeLines(QByteArrayView part)
{
    switch (utf8Form(part)) {
    case Utf8Form::Ascii:
        // The same text as UTF-8, and Qt widens Latin-1 many bytes at a time.
        return QString::fromLatin1(part);
    case Utf8Form::Valid:
        return decodeUtf8(part);
    case Utf8Form::Invalid:
        break;
    }
    QString text;
    text.reserve(part.size());
    qsizetype pos = 0;
    while (pos <= part.size()) {
        qsizetype lf = part.indexOf('\n', pos);
        if (lf < 0)
            lf = part.size();
        const QByteArrayView line = part.sliced(pos, lf - pos);
        text += isValidUtf8(line) ? decodeUtf8(line) : decodeCp1252(line);
        if (lf < part.size())
            text += u'\n';
        pos = lf + 1;
    }
    return text;
}

QString decodeDataFileText(const QByteArray &bytes)
{
    const DataFileDecoder decode(bytes);
    return decode(decode.text(bytes));
}

} // namespace notes
