// The program in the user's language: its own translation and Qt's, and the locale whose day and
// month names the screen shows.
#pragma once

#include <QLocale>

class QCoreApplication;

namespace app {

// Installs the program's translation for the first of the locale's languages that has one, and
// Qt's own for the same language (the buttons of message boxes and file dialogs), and makes
// that language's locale the default. Without a translation the program stays English, with
// English day and month names whatever the system's locale. True when a translation was found.
bool installTranslations(QCoreApplication &app, const QLocale &locale = QLocale::system());

// The first day of the week on screen for the language the program speaks (the default locale
// that installTranslations() leaves): that language's own, Monday in German; Sunday in English
// and in the C locale of a program without a translation, whose Qt first day is Monday.
Qt::DayOfWeek firstDayOfWeekOnScreen(const QLocale &spoken);

} // namespace app
