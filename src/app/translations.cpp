// The translations come with the program, in its resources; Qt's from where Qt keeps them.
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

bool installTranslations(QCoreApplication &app, const QLocale &locale)
{
    auto *own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("dendra-calendar"), QStringLiteral("_"),
            QStringLiteral(":/i18n"))) {
        delete own;
        QLocale::setDefault(QLocale::c());
        return false;
    }
    QCoreApplication::installTranslator(own);
    // The loaded file names its own language, which need not be the user's first choice: with
    // French before German and only a German file, this is German, and day names then match the
    // texts.
    const QLocale language(own->language());
    QLocale::setDefault(language);
    auto *qt = new QTranslator(&app);
    // Searches by the language found above, not by locale, so both translations agree; failure
    // here still returns true.
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

Qt::DayOfWeek firstDayOfWeekOnScreen(const QLocale &spoken)
{
    // English means Sunday whatever the territory: en_GB too, though Qt gives Monday for it.
    if (spoken.language() == QLocale::C || spoken.language() == QLocale::English)
        return Qt::Sunday;
    return spoken.firstDayOfWeek();
}

} // namespace app
