// The diary's identity in its exports: a random id that the UIDs of its entries come from,
// kept in the state folder and named in every export, so that a diary moved or copied to
// another path takes it back from an earlier export at import.
#pragma once

#include <QString>
#include <libical/ical.h>

namespace exchange {

// The VCALENDAR property of an export that names the diary it came from.
inline constexpr char kDiaryIdProperty[] = "X-DENDRA-DIARY";

// The diary id the calendar names; empty when it names none, or no id the program makes.
QString diaryIdOf(icalcomponent *calendar);

class DiaryIdentity
{
public:
    // The identity of the data file whose full path hashes to `key`, kept in `folder`.
    DiaryIdentity(const QString &folder, const QString &key);
    // The identity of that data file, kept beside the recovery files under the hash of its
    // full path.
    static DiaryIdentity ofDataFile(const QString &dataFile);

    // The kept id; empty when there is none (the diary was never exported or imported into
    // from an export) or the file that keeps it is unreadable.
    QString id() const;

    // The kept id, else a new random one, kept from now on. Where it cannot be kept the new
    // one still serves this export.
    QString idForExport() const;

    // Keeps `id` as the diary's when the diary has none yet: the diary is taken to be the one
    // that made the export it imports. False when nothing was kept.
    bool adopt(const QString &id) const;

private:
    bool keep(const QString &id) const;

    QString m_path;
};

} // namespace exchange
