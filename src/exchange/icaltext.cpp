// Note texts in iCalendar values, and their exact form in the program's own property.
#include "exchange/icaltext.h"

#include <QByteArray>

namespace exchange {

namespace {

constexpr char kExactTextName[] = "X-DENDRA-TEXT";

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The paragraph breaks aside, the control characters but the tab.
bool isDropped(QChar c)
{
    return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f;
}

icalproperty *exactTextProperty(icalcomponent *entry)
{
    for (icalproperty *p = icalcomponent_get_first_property(entry, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(entry, ICAL_X_PROPERTY))
        if (qstrcmp(icalproperty_get_x_name(p), kExactTextName) == 0)
            return p;
    return nullptr;
}

// The text with each paragraph break (CR LF, CR or LF) as `lineEnd`, control characters left
// out and no blanks at its ends, made in one pass: the export and the import go through every
// note and value of a file.
QString normalized(QStringView text, QLatin1StringView lineEnd)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += lineEnd;
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else if (!isDropped(c)) {
            out += c;
        }
    }
    qsizetype first = 0;
    qsizetype end = out.size();
    while (first < end && isBlank(out[first]))
        ++first;
    while (end > first && isBlank(out[end - 1]))
        --end;
    return first == 0 && end == out.size() ? out : out.mid(first, end - first);
}

// Whether normalized(text, CR LF) is the text itself: every paragraph break a CR LF, no
// control character, no blank at the ends. Most notes are, and need no exact text.
bool isCarriedExactly(QStringView text)
{
    if (!text.isEmpty() && (isBlank(text.front()) || isBlank(text.back())))
        return false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        else if (c == u'\r' || c == u'\n' || isDropped(c))
            return false;
    }
    return true;
}

} // namespace

QString valueText(const QString &text)
{
    if (isCarriedExactly(text))
        return QString(text).replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    return normalized(text, QLatin1StringView("\n"));
}

QString carriedText(const QString &text)
{
    return isCarriedExactly(text) ? text : normalized(text, QLatin1StringView("\r\n"));
}

QString textOfValue(const char *value)
{
    QString text = QString::fromUtf8(value);
    if (!text.contains(u'\r')) {
        QString paragraphs = QString(text).replace(u'\n', QLatin1StringView("\r\n"));
        if (isCarriedExactly(paragraphs))
            return paragraphs;
    }
    return normalized(text, QLatin1StringView("\r\n"));
}

void addText(icalcomponent *entry, icalproperty_kind kind, const QString &text)
{
    const QByteArray value = valueText(text).toUtf8();
    if (!value.isEmpty())
        icalcomponent_add_property(entry,
            kind == ICAL_DESCRIPTION_PROPERTY ? icalproperty_new_description(value.constData())
                                              : icalproperty_new_summary(value.constData()));
}

void addExactText(icalcomponent *entry, const QString &text)
{
    if (isCarriedExactly(text))
        return;
    icalproperty *exact = icalproperty_new_x(text.toUtf8().toBase64().constData());
    icalproperty_set_x_name(exact, kExactTextName);
    icalcomponent_add_property(entry, exact);
}

QString exactText(icalcomponent *entry, const QString &read)
{
    icalproperty *p = exactTextProperty(entry);
    if (!p)
        return read;
    const auto decoded = QByteArray::fromBase64Encoding(
        QByteArray(icalproperty_get_x(p)), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return read;
    const QString exact = QString::fromUtf8(*decoded);
    return carriedText(exact) == read ? exact : read;
}

} // namespace exchange
