// dendra: the diary of Dendra Calendar from a terminal.
#include "app/commandline.h"
#include "app/translations.h"
#include "cli/console.h"
#include "cli/dendra.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The window program's name: its data file, backups and recovery files are the same.
    QCoreApplication::setApplicationName(QStringLiteral("dendra-calendar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DENDRA_VERSION));
    app::installTranslations(app);
    cli::Console console;
    return cli::runDendra(app::argumentsAfterProgram(argc, argv), console);
}
