// The desktop notification of dendra upcoming --notify, over D-Bus.
#include "upcoming.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <optional>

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

// Receives the service's signals about the notification sent. Connected before it is sent,
// as the service may answer before its reply to the call is read: what comes for ids not yet
// known is kept until the id is.
class Answer : public QObject
{
    Q_OBJECT
public:
    explicit Answer(const QString &dataFile)
        : m_dataFile(dataFile)
    { }

    // The notification's id, once the call has returned it; true when it was answered already.
    bool sent(uint id)
    {
        m_id = id;
        if (m_opened.contains(id))
            open();
        return m_opened.contains(id) || m_closed.contains(id);
    }

    QEventLoop loop;

public slots:
    void actionInvoked(uint id, const QString &action)
    {
        if (action != QLatin1StringView(kOpenAction))
            return;
        if (!m_id) {
            m_opened << id;
        } else if (id == *m_id) {
            open();
            loop.quit();
        }
    }
    void closed(uint id, uint)
    {
        if (!m_id)
            m_closed << id;
        else if (id == *m_id)
            loop.quit();
    }

private:
    void open() { QProcess::startDetached(windowProgram(), {m_dataFile}); }

    std::optional<uint> m_id;
    QList<uint> m_opened;
    QList<uint> m_closed;
    QString m_dataFile;
};

} // namespace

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
    const QString title = QStringLiteral("Dendra Calendar");
    const QStringList actions{
        QString::fromLatin1(kOpenAction), QCoreApplication::translate("cli", "Open")};
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("org.example.dendra.calendar")}};
    Answer answer(dataFile);
    // Connected for as long as the answer is awaited; the bus's hooks are undone before the
    // program ends, which would leave them behind otherwise.
    const auto hook = [&](bool on) {
        const auto change = [&](const QString &signal, const char *slot) {
            if (on)
                bus.connect(kService, kPath, kService, signal, &answer, slot);
            else
                bus.disconnect(kService, kPath, kService, signal, &answer, slot);
        };
        change(QStringLiteral("ActionInvoked"), SLOT(actionInvoked(uint, QString)));
        change(QStringLiteral("NotificationClosed"), SLOT(closed(uint, uint)));
    };
    hook(true);
    QDBusMessage notify
        = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    notify << title << uint(0) << QStringLiteral("dendra-calendar") << title
           << notificationBody(lines) << actions << hints << -1;
    const QDBusReply<uint> sent = bus.call(notify, QDBus::Block, 5000);
    if (sent.isValid() && !answer.sent(sent.value())) {
        QTimer::singleShot(kWaitForAnswerMs, &answer.loop, &QEventLoop::quit);
        answer.loop.exec();
    }
    hook(false);
    return sent.isValid();
}

} // namespace cli

// The module's entry, which the program finds by this name.
extern "C" Q_DECL_EXPORT bool dendraNotify(const QStringList &lines, const QString &dataFile)
{
    return cli::notify(lines, dataFile);
}

#include "notify.moc"
