// Dendra Calendar: the program is its main window.
#include "mainwindow/frmcalendar2.h"
#include "platform/programicon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dendra-calendar"));
    QApplication::setApplicationVersion(QStringLiteral(DENDRA_VERSION));
    QApplication::setWindowIcon(platform::programIcon());

    // QApplication has taken its own options out of the arguments by now.
    const QStringList arguments = QApplication::arguments().mid(1);
    frmCalendar2 window(arguments);
    window.show();
    return QApplication::exec();
}
