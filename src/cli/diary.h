// The diary as the commands use it, through the file service: read for the commands that only
// read, and read, changed and saved as the program's Save does for the commands that write.
#pragma once

#include "calendar/calendar.h"
#include "calendar/calendarfile.h"
#include "passphrase.h"
#include "platform/outcome.h"

#include <QString>
#include <functional>

namespace cli {

// Reads the data file into `into`; a missing file gives an empty diary, a file that cannot be
// read fails with the reason. An encrypted one is opened with a passphrase from `passphrases`.
platform::Outcome readDiary(
    const QString &dataFile, calendar::Calendar &into, PassphraseSource *passphrases = nullptr);

// Reads the data file, lets `change` change the diary and saves it when anything changed: the
// same backup, merge and atomic writing as the program's Save. Another program's recovery file
// is left alone. A file that cannot be read is not replaced. The save's notice and a failed
// backup, when there are any, are in `warnings`.
platform::Outcome changeDiary(const QString &dataFile,
    const std::function<void(calendar::Calendar &)> &change, QStringList &warnings,
    PassphraseSource *passphrases = nullptr);
// The same with the file service at hand (to set or drop the diary's key); a failure of
// `change` stops before the save.
platform::Outcome changeDiaryFile(const QString &dataFile,
    const std::function<platform::Outcome(calendar::CalendarFile &)> &change, QStringList &warnings,
    PassphraseSource *passphrases = nullptr);

} // namespace cli
