// The reminder's autostart entry.
#include "loginreminder.h"

#include "calendar/atomicfile.h"
#include "notes/datafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace mainwindow {

namespace {

// An argument of an Exec line: quoted when it holds a character the Exec key reserves,
// then escaped as any string value of the desktop file.
QString execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString quoted = argument;
    quoted.replace(u'%', QStringLiteral("%%"));
    if (std::any_of(quoted.cbegin(), quoted.cend(), [](QChar c) { return reserved.contains(c); })) {
        QString inner;
        for (const QChar c : quoted) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                inner += u'\\';
            inner += c;
        }
        quoted = u'"' + inner + u'"';
    }
    return quoted.replace(u'\\', QStringLiteral("\\\\"));
}

// The dendra installed beside this program, else the one on the path.
QString dendraProgram()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/dendra");
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral("dendra");
}

} // namespace

QString reminderEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/dendra-calendar-reminder.desktop");
}

QByteArray reminderEntry(
    const QString &dendra, const QString &dataFile, const QString &defaultDataFile)
{
    QStringList exec{execArgument(dendra)};
    if (QFileInfo(dataFile).absoluteFilePath() != QFileInfo(defaultDataFile).absoluteFilePath())
        exec << QStringLiteral("--file") << execArgument(QFileInfo(dataFile).absoluteFilePath());
    exec << QStringLiteral("upcoming") << QStringLiteral("--notify");
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Dendra Calendar Reminder\n"
                          "Comment=Today's note and the marked days ahead\n"
                          "Icon=dendra-calendar\n"
                          "Exec=%1\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec.join(u' '))
        .toUtf8();
}

bool loginReminderIsOn()
{
    return QFileInfo::exists(reminderEntryPath());
}

platform::Outcome setLoginReminder(bool on, const QString &dataFile)
{
    const QString path = reminderEntryPath();
    if (!on) {
        QFile entry(path);
        if (entry.exists() && !entry.remove())
            return platform::Outcome::failed(entry.errorString());
        return platform::Outcome::done();
    }
    // A folder that cannot be made fails the writing below, which says why.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return calendar::writeFileAtomically(
        path, reminderEntry(dendraProgram(), dataFile, notes::defaultDataFilePath()));
}

} // namespace mainwindow
