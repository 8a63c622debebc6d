// Dendra Calendar: the program is its main window.
#include "app/commandline.h"
#include "app/translations.h"
#include "grid/monthgridaccessible.h"
#include "mainwindow/mainwindow.h"
#include "notes/datafile.h"
#include "platform/programicon.h"

#include <QApplication>
#include <QStyle>
#include <QTimer>
#include <cstdio>
#include <system_error>
#include <thread>
#ifdef DENDRA_START_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

void print(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

// For the check of an installed package, which has no one to answer the closing question: once
// the window is up, save a picture of it to the given file and end without closing the window,
// so nothing is asked and the data file stays as it was.
void grabAndQuitWhenShown(QWidget &window, const QString &pngPath)
{
    QTimer::singleShot(0, &window,
        [&window, pngPath] { QCoreApplication::exit(window.grab().save(pngPath, "PNG") ? 0 : 1); });
}

} // namespace

int main(int argc, char *argv[])
{
    // Before QApplication, so that --help and --version need no display; the name also gives
    // the default data file's folder.
    QCoreApplication::setApplicationName(QStringLiteral("dendra-calendar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DENDRA_VERSION));
    switch (app::commandLineAction(app::argumentsAfterProgram(argc, argv))) {
    case app::CommandLineAction::ShowHelp:
        print(app::helpText(notes::defaultDataFilePath()));
        return 0;
    case app::CommandLineAction::ShowVersion:
        print(app::versionText(QCoreApplication::applicationVersion()));
        return 0;
    case app::CommandLineAction::Run:
        break;
    }

    // Fontconfig reads its configuration and font caches on first use, a good part of the
    // start-up's processor time; on another core it is done while the application object
    // connects to the display, and is ready when the window's first text needs it.
    std::thread fontConfiguration;
#ifdef DENDRA_START_FONTCONFIG
    try {
        fontConfiguration = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: Qt loads fontconfig itself when it first needs it.
    }
#endif
    QApplication app(argc, argv);
    grid::installMonthGridAccessibility();
    app::installTranslations(app);
    // Before the first frame only the rendering that the title bar shows; the icon's other sizes
    // are decoded once the window is up.
    QApplication::setWindowIcon(platform::programIcon(qRound(
        QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize) * app.devicePixelRatio())));
    // Wayland matches the window to its desktop entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dendra.calendar"));

    // QApplication has taken its own options out of the arguments by now.
    const QStringList arguments = app::argumentsAfterProgram(argc, argv);
    // Before the first text is measured: Qt would otherwise load fontconfig a second time
    // while the first load is still going on.
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    MainWindow window(arguments, app::firstDayOfWeekOnScreen(QLocale()));
    if (window.declinedToOpen())
        return 0;
    QObject::connect(&window, &MainWindow::firstPainted, &app,
        [] { QApplication::setWindowIcon(platform::programIcon()); });
    window.show();
    if (const QString grabPath = qEnvironmentVariable("DENDRA_CALENDAR_GRAB_AND_QUIT");
        !grabPath.isEmpty())
        grabAndQuitWhenShown(window, grabPath);
    return QApplication::exec();
}
