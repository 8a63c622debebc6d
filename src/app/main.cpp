// Dendra Calendar: the program is its main window.
#include "app/commandline.h"
#include "mainwindow/frmcalendar2.h"
#include "notes/datafile.h"
#include "platform/programicon.h"

#include <QApplication>
#include <cstdio>

namespace {

void print(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // Before QApplication, so that --help and --version need no display; the name also gives
    // the default data file's folder.
    QCoreApplication::setApplicationName(QStringLiteral("dendra-calendar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DENDRA_VERSION));
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    switch (app::commandLineAction(rawArguments)) {
    case app::CommandLineAction::ShowHelp:
        print(app::helpText(notes::defaultDataFilePath()));
        return 0;
    case app::CommandLineAction::ShowVersion:
        print(app::versionText(QCoreApplication::applicationVersion()));
        return 0;
    case app::CommandLineAction::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setWindowIcon(platform::programIcon());

    // QApplication has taken its own options out of the arguments by now.
    const QStringList arguments = QApplication::arguments().mid(1);
    frmCalendar2 window(arguments);
    window.show();
    return QApplication::exec();
}
