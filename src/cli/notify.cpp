// The desktop notification of dendra upcoming --notify, over D-Bus.
#include "upcoming.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace cli {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr char kOpenAction[] = "open";
// How long the notification's action is waited for; a desktop closes it sooner.
constexpr int kWaitForAnswerMs = 12 * 60 * 60 * 1000;

// The program, beside this one when it is there (a build, an install), else on the path.
QString windowProgram()
{
    const QString beside = QStandardPaths::findExecutable(
        QStringLiteral("dendra-calendar"), {QCoreApplication::applicationDirPath()});
    return beside.isEmpty() ? QStringLiteral("dendra-calendar") : beside;
}

// Receives the service's signals about the notification sent.
class Answer : public QObject
{
    Q_OBJECT
public:
    Answer(uint id, const QString &dataFile)
        : m_id(id)
        , m_dataFile(dataFile)
    { }

    QEventLoop loop;

public slots:
    void actionInvoked(uint id, const QString &action)
    {
        if (id != m_id)
            return;
        if (action == QLatin1StringView(kOpenAction))
            QProcess::startDetached(windowProgram(), {m_dataFile});
        loop.quit();
    }
    void closed(uint id, uint)
    {
        if (id == m_id)
            loop.quit();
    }

private:
    uint m_id;
    QString m_dataFile;
};

} // namespace

const QCommandLineOption &notifyOption()
{
    static const QCommandLineOption notifyOption(QStringLiteral("notify"),
        QStringLiteral("show the lines as a desktop notification instead (none when there are "
                       "none); printed when no notification service answers"));
    return notifyOption;
}

QString notificationBody(const QStringList &lines)
{
    QStringList shown = lines.mid(0, kNotifiedLines);
    if (const int more = int(lines.size()) - kNotifiedLines; more > 0)
        shown << QCoreApplication::translate("cli", "and %n more", nullptr, more);
    return shown.join(u'\n');
}

bool notify(const QStringList &lines, const QString &dataFile)
{
    if (lines.isEmpty())
        return true; // nothing to remind of: no notification
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusInterface notifications(kService, kPath, kService, bus);
    notifications.setTimeout(5000);
    const QString title = QStringLiteral("Dendra Calendar");
    const QStringList actions{
        QString::fromLatin1(kOpenAction), QCoreApplication::translate("cli", "Open")};
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("org.example.dendra.calendar")}};
    const QDBusReply<uint> sent = notifications.call(QStringLiteral("Notify"), title, uint(0),
        QStringLiteral("dendra-calendar"), title, notificationBody(lines), actions, hints, -1);
    if (!sent.isValid())
        return false;
    Answer answer(sent.value(), dataFile);
    bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), &answer,
        SLOT(actionInvoked(uint, QString)));
    bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), &answer,
        SLOT(closed(uint, uint)));
    QTimer::singleShot(kWaitForAnswerMs, &answer.loop, &QEventLoop::quit);
    answer.loop.exec();
    return true;
}

} // namespace cli

#include "notify.moc"
