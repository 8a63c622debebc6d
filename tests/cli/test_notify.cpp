// dendra upcoming --notify against a notification service of the test's own, on a session bus
// of its own: what the notification says, its action, and no notification when there is no
// service or nothing to remind of.
#include "dendrarun.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace cli_tests;

namespace {

// A private session bus, no service on it until the test starts one.
class PrivateBus
{
public:
    PrivateBus()
    {
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                               "<policy context=\"default\"><allow send_destination=\"*\"/>"
                               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                               "</busconfig>")
                    .arg(m_dir.path())
                    .toUtf8());
        f.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address")});
        if (m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (QProcess *p : {&m_service, &m_daemon}) {
            p->kill();
            p->waitForFinished();
        }
    }

    const QString &address() const { return m_address; }

    // The test's notification service, answering each notification with `answer` ("open":
    // its action, "close"), each call recorded; true once it is on the bus.
    bool startService(const QString &answer)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        m_service.setProcessEnvironment(env);
        m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_service.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(NOTIFICATION_SERVICE), record(), answer});
        return QTest::qWaitFor(
            [this] { return QFile::exists(record() + QStringLiteral(".ready")); }, 10000);
    }
    QString record() const { return m_dir.filePath(QStringLiteral("notifications")); }
    QList<QJsonObject> notifications() const
    {
        QList<QJsonObject> calls;
        QFile f(record());
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    calls << QJsonDocument::fromJson(line).object();
        return calls;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_service;
    QString m_address;
};

class Notify : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "no private bus";
        home.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        // A program of the test's own in place of the window, saying what it was started on.
        const QString bin = home.path(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(bin));
        QFile fake(bin + QStringLiteral("/dendra-calendar"));
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.started\"\n");
        fake.close();
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        started = fake.fileName() + QStringLiteral(".started");
        home.setVariable(QStringLiteral("PATH"), bin + u':' + qEnvironmentVariable("PATH"));
    }

    PrivateBus bus;
    DendraHome home;
    QString started;
};

// A diary with today's note and ten marked days after it.
QByteArray busyDiary()
{
    QByteArray file = "\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\nToday's plan\r\n";
    for (int day = 23; day <= 30; ++day)
        file += "<b>>\r\nSep " + QByteArray::number(day) + ", 2002\r\nEvent "
            + QByteArray::number(day) + "!!\r\n";
    file += "<b>>\r\nOct 1, 2002\r\nEvent 1!!!\r\n<b>>\r\nOct 2, 2002\r\nEvent 2!!!!\r\n";
    return file;
}

TEST_F(Notify, OneNotificationOfTheLinesWithItsActionOpen)
{
    ASSERT_TRUE(bus.startService(QStringLiteral("open")));
    home.write(busyDiary());
    const Ran ran = home.run({"upcoming", "--days", "10", "--notify"});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_TRUE(ran.out.isEmpty()) << "told by the notification, not printed";

    const QList<QJsonObject> calls = bus.notifications();
    ASSERT_EQ(calls.size(), 1);
    const QJsonObject &n = calls.front();
    EXPECT_EQ(n[u"summary"].toString(), u"Dendra Calendar");
    EXPECT_EQ(n[u"app_icon"].toString(), u"dendra-calendar");
    // Eleven lines: the first eight, then how many more.
    EXPECT_EQ(n[u"body"].toString(),
        u"Sun 2002-09-22  Today's plan\nMon 2002-09-23  Event 23!!\nTue 2002-09-24  Event 24!!\n"
        u"Wed 2002-09-25  Event 25!!\nThu 2002-09-26  Event 26!!\nFri 2002-09-27  Event 27!!\n"
        u"Sat 2002-09-28  Event 28!!\nSun 2002-09-29  Event 29!!\nand 3 more");
    EXPECT_EQ(n[u"actions"].toVariant().toStringList(), (QStringList{"open", "Open"}));
    // The action started the program on the diary.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(started); }, 5000));
    QFile args(started);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll(), home.dataFile().toUtf8() + '\n');
}

TEST_F(Notify, NothingToRemindOfSendsNothing)
{
    ASSERT_TRUE(bus.startService(QStringLiteral("close")));
    home.write(
        "\r\n\r\n\r\n\r\n<b>>\r\nSep 24, 2002\r\nno mark\r\n<b>>\r\nOct 9, 2002\r\nToo far!!\r\n");
    const Ran ran = home.run({"upcoming", "--notify"});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_TRUE(ran.out.isEmpty());
    EXPECT_TRUE(bus.notifications().isEmpty());
}

TEST_F(Notify, WithoutAServiceTheLinesArePrinted)
{
    home.write(fixtureDiary());
    const QString lines
        = QStringLiteral("Sun 2002-09-22  Bob's Birthday!!!!\nWed 2002-09-25  Dentist!!\n");
    Ran ran = home.run({"upcoming", "--notify"});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, lines);
    // Nor a bus.
    home.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + home.path(QStringLiteral("no-bus")));
    ran = home.run({"upcoming", "--notify"});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, lines);
    EXPECT_FALSE(QFile::exists(started));
}

} // namespace
