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

bool isDropped(QChar c)
{
    return (c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c.unicode() == 0x7f;
}

icalproperty *exactTextProperty(icalcomponent *entry)
{
    for (icalproperty *p = icalcomponent_get_first_property(entry, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(entry, ICAL_X_PROPERTY))
        if (qstrcmp(icalproperty_get_x_name(p), kExactTextName) == 0)
            return p;
    return nullptr;
}

// The text with LF between paragraphs, control characters and the blanks at its ends left
// out: what a TEXT value holds.
QString valueText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    t.removeIf(isDropped);
    qsizetype first = 0;
    qsizetype end = t.size();
    while (first < end && isBlank(t[first]))
        ++first;
    while (end > first && isBlank(t[end - 1]))
        --end;
    return t.mid(first, end - first);
}

} // namespace

QString carriedText(const QString &text)
{
    return valueText(text).replace(u'\n', QLatin1String("\r\n"));
}

QString textOfValue(const char *value)
{
    return carriedText(QString::fromUtf8(value));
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
    if (carriedText(text) == text)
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
