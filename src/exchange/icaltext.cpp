// Note texts in iCalendar values, and their exact form in the program's own additions.
#include "exchange/icaltext.h"

#include <QByteArray>
#include <algorithm>

namespace exchange {

namespace {

constexpr char kExactTextName[] = "X-DENDRA-TEXT";
constexpr char kLeadingName[] = "X-DENDRA-LEADING";
constexpr char kTrailingName[] = "X-DENDRA-TRAILING";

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

// The blanks of a text's end as a parameter of its property, in base64: libical writes a
// parameter's value unquoted, which would lose them.
void addBlanks(icalproperty *property, const char *name, QStringView blanks)
{
    if (blanks.isEmpty())
        return;
    icalparameter *parameter = icalparameter_new_x(blanks.toUtf8().toBase64().constData());
    icalparameter_set_xname(parameter, name);
    icalproperty_add_parameter(property, parameter);
}

// The blanks that the property's parameter of that name holds; none when it holds anything
// else.
QString blanksOf(icalproperty *property, const char *name)
{
    for (icalparameter *p = icalproperty_get_first_parameter(property, ICAL_X_PARAMETER); p;
         p = icalproperty_get_next_parameter(property, ICAL_X_PARAMETER)) {
        if (qstrcmp(icalparameter_get_xname(p), name) != 0)
            continue;
        const auto decoded = QByteArray::fromBase64Encoding(
            QByteArray(icalparameter_get_xvalue(p)), QByteArray::AbortOnBase64DecodingErrors);
        const QString blanks = decoded ? QString::fromUtf8(*decoded) : QString();
        return std::all_of(blanks.begin(), blanks.end(), isBlank) ? blanks : QString();
    }
    return {};
}

QStringView withoutEndBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isBlank(text[first]))
        ++first;
    while (end > first && isBlank(text[end - 1]))
        --end;
    return text.mid(first, end - first);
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
    const QStringView inner = withoutEndBlanks(out);
    return inner.size() == out.size() ? out : inner.toString();
}

// Whether normalized(text, CR LF) is the text itself: every paragraph break a CR LF, no
// control character, no blank at the ends. Most notes are, and need no exact text.
bool isCarriedExactly(QStringView text)
{
    if (!text.isEmpty() && (isBlank(text.front()) || isBlank(text.back())))
        return false;
    const char16_t *end = text.utf16() + text.size();
    for (const char16_t *c = text.utf16(); c < end; ++c) {
        if (*c >= 0x20 && *c != 0x7f) // nearly every character: the loop stays tight
            continue;
        if (*c == u'\r' && c + 1 < end && c[1] == u'\n')
            ++c;
        else if (*c != u'\t')
            return false;
    }
    return true;
}

} // namespace

QString valueText(const QString &text)
{
    const QStringView inner = withoutEndBlanks(text);
    if (isCarriedExactly(inner))
        return inner.toString().replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    return normalized(text, QLatin1StringView("\n"));
}

QString carriedText(const QString &text)
{
    const QStringView inner = withoutEndBlanks(text);
    if (isCarriedExactly(inner))
        return inner.size() == text.size() ? text : inner.toString();
    return normalized(text, QLatin1StringView("\r\n"));
}

QString textOfValue(const char *value, bool *droppedControls)
{
    // Looked at in its UTF-8 bytes, before any is turned into a character: a value of every
    // file passes here, and nearly all are plain text.
    const QByteArrayView bytes(value);
    const bool plain
        = (bytes.isEmpty() || (!isBlank(QChar(bytes.front())) && !isBlank(QChar(bytes.back()))))
        && std::all_of(bytes.begin(), bytes.end(),
            [](char c) { return (uchar(c) >= 0x20 && c != 0x7f) || c == '\t' || c == '\n'; });
    if (droppedControls)
        *droppedControls = false;
    if (plain)
        return QString::fromUtf8(bytes).replace(u'\n', QLatin1StringView("\r\n"));
    const QString text = QString::fromUtf8(bytes);
    if (droppedControls)
        *droppedControls = holdsControlCharacters(text);
    return normalized(text, QLatin1StringView("\r\n"));
}

bool holdsControlCharacters(QStringView text)
{
    return std::any_of(
        text.begin(), text.end(), [](QChar c) { return isDropped(c) && c != u'\r' && c != u'\n'; });
}

void addText(icalcomponent *entry, icalproperty_kind kind, const QString &text, bool keepExact)
{
    const QStringView inner = withoutEndBlanks(text);
    const bool innerCarried = isCarriedExactly(inner);
    const QByteArray value = (innerCarried
            ? inner.toString().replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"))
            : normalized(text, QLatin1StringView("\n")))
                                 .toUtf8();
    icalproperty *property = nullptr;
    if (!value.isEmpty()) {
        property = kind == ICAL_DESCRIPTION_PROPERTY
            ? icalproperty_new_description(value.constData())
            : icalproperty_new_summary(value.constData());
        icalcomponent_add_property(entry, property);
    }
    if (!keepExact || (innerCarried && inner.size() == text.size()))
        return;
    // Most often only blanks at the ends are lost: they go along on the property, a few bytes,
    // rather than the whole text once more.
    if (property && innerCarried) {
        const qsizetype first = inner.data() - text.constData();
        addBlanks(property, kLeadingName, QStringView(text).left(first));
        addBlanks(property, kTrailingName, QStringView(text).mid(first + inner.size()));
        return;
    }
    icalproperty *exact = icalproperty_new_x(text.toUtf8().toBase64().constData());
    icalproperty_set_x_name(exact, kExactTextName);
    icalcomponent_add_property(entry, exact);
}

QString exactText(icalcomponent *entry, icalproperty_kind kind, const QString &read)
{
    if (icalproperty *p = exactTextProperty(entry)) {
        const auto decoded = QByteArray::fromBase64Encoding(
            QByteArray(icalproperty_get_x(p)), QByteArray::AbortOnBase64DecodingErrors);
        const QString exact = decoded ? QString::fromUtf8(*decoded) : QString();
        if (decoded && carriedText(exact) == read)
            return exact;
    }
    if (icalproperty *p = icalcomponent_get_first_property(entry, kind)) {
        const QString withBlanks = blanksOf(p, kLeadingName) + read + blanksOf(p, kTrailingName);
        if (withBlanks.size() != read.size() && carriedText(withBlanks) == read)
            return withBlanks;
    }
    return read;
}

} // namespace exchange
