// What dendra upcoming lists, and the desktop notification of it at login.
#pragma once

#include "notes/notetable.h"

#include <QCommandLineOption>
#include <QDate>
#include <QString>
#include <QStringList>

namespace cli {

// Today's note by its first line, then every day of the `days` after today whose note holds a
// mark ("!!" or more) by its first line that does: "Sun 2002-09-22  Bob's Birthday!!!!", the
// weekday the locale's short one.
QStringList upcomingLines(const notes::NoteTable &notes, QDate today, int days);

// At most this many lines in a notification, then "and N more".
inline constexpr int kNotifiedLines = 8;

// The body of the notification of `lines`.
QString notificationBody(const QStringList &lines);

const QCommandLineOption &notifyOption();

// Sends the desktop notification of the lines, titled "Dendra Calendar", with an action Open
// that starts the program on `dataFile`, and waits until it is answered or closed. False when
// no notification service answers on the session bus.
bool notify(const QStringList &lines, const QString &dataFile);

} // namespace cli
