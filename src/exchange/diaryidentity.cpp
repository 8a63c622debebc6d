// The diary's id: a UUID in a file of its own, readable by the owner only.
#include "exchange/diaryidentity.h"

#include "calendar/atomicfile.h"
#include "recovery/folders.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace exchange {

namespace {

// The form QUuid writes, which is also all that is read back: a file or an export that holds
// something else names no diary.
QString validId(QByteArrayView text)
{
    const QUuid id = QUuid::fromString(QLatin1StringView(text.trimmed()));
    return id.isNull() ? QString() : id.toString(QUuid::WithoutBraces);
}

} // namespace

QString diaryIdOf(icalcomponent *calendar)
{
    for (icalproperty *p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY))
        if (qstrcmp(icalproperty_get_x_name(p), kDiaryIdProperty) == 0)
            if (const char *value = icalproperty_get_x(p))
                return validId(value);
    return {};
}

DiaryIdentity::DiaryIdentity(const QString &folder, const QString &key)
    : m_path(QDir(folder).filePath(key + QStringLiteral(".diaryid")))
{ }

DiaryIdentity DiaryIdentity::ofDataFile(const QString &dataFile)
{
    return {recovery::stateFolder(), recovery::pathHash(dataFile, 16)};
}

QString DiaryIdentity::id() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return validId(file.read(64));
}

QString DiaryIdentity::idForExport() const
{
    QString kept = id();
    if (!kept.isEmpty())
        return kept;
    // QUuid's version 4 ids come from the system's random source.
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    keep(made);
    return made;
}

bool DiaryIdentity::adopt(const QString &id) const
{
    if (validId(id.toLatin1()).isEmpty() || !this->id().isEmpty())
        return false;
    return keep(validId(id.toLatin1()));
}

bool DiaryIdentity::keep(const QString &id) const
{
    // In the program's state folder: the owner's only, never written through a link there.
    return calendar::writeFileAtomically(
        m_path, id.toLatin1() + '\n', {calendar::FileAccess::OwnerOnly, {}})
        .ok();
}

} // namespace exchange
