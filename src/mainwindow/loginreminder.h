// The reminder at login: an XDG autostart entry that runs `dendra upcoming --notify`, made
// and removed by the Calendar menu's "Remind Me at Login".
#pragma once

#include "platform/outcome.h"

#include <QByteArray>
#include <QString>

namespace mainwindow {

// ~/.config/autostart/dendra-calendar-reminder.desktop (the user's configuration folder).
QString reminderEntryPath();

// The entry that runs `dendra` (the program at that path) with upcoming --notify, on the data
// file when it is not the default one.
QByteArray reminderEntry(
    const QString &dendra, const QString &dataFile, const QString &defaultDataFile);

bool loginReminderIsOn();

// Makes the entry, for the data file given, or removes it.
platform::Outcome setLoginReminder(bool on, const QString &dataFile);

} // namespace mainwindow
