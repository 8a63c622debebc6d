// The files of the sync folder in iCalendar, as the export writes them and the import reads
// them: a VJOURNAL per day, a VTODO per To Do item, each a calendar of its own.
#pragma once

#include "sync/itemformat.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace syncfolder {

// The files of the diary whose id (exchange::DiaryIdentity) is `calendarId`, each stamped
// with the time `now` gives when it is made.
std::unique_ptr<ItemFormat> makeICalendarFormat(
    const QString &calendarId, std::function<QDateTime()> now = &QDateTime::currentDateTimeUtc);

// The same for the diary of the data file at `dataFile`, whose id is kept in `stateFolder`
// (made there now when it has none yet).
std::unique_ptr<ItemFormat> makeDiaryFormat(const QString &stateFolder, const QString &dataFile);

} // namespace syncfolder
