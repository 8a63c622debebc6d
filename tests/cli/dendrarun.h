// Running the built `dendra` as a terminal, a script or cron would: its own home folder, no
// display, a fixed today, what it prints and its exit status.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cli_tests {

struct Ran
{
    int status = -1;
    QString out;
    QString err;
};

// A home folder of its own, so that backups and recovery files stay in the test's folder, and
// the diary's file in it.
class DendraHome
{
public:
    DendraHome()
        : m_dataFile(m_dir.filePath(QStringLiteral("diary.cal")))
    { }

    const QString &dataFile() const { return m_dataFile; }
    // A variable of dendra's environment besides those above.
    void setVariable(const QString &name, const QString &value) { m_extra[name] = value; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_dir.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("DENDRA_CALENDAR_TODAY"), QStringLiteral("2002-09-22"));
        for (auto it = m_extra.cbegin(); it != m_extra.cend(); ++it)
            env.insert(it.key(), it.value());
        return env;
    }

    // `dendra --file <the diary> arguments...`, standard input given (a pipe, not a terminal).
    Ran run(const QStringList &arguments, const QByteArray &input = {}) const
    {
        return runOn(m_dataFile, arguments, input);
    }
    // The same on another data file.
    Ran runOn(
        const QString &dataFile, const QStringList &arguments, const QByteArray &input = {}) const
    {
        return runBare(QStringList{QStringLiteral("--file"), dataFile} + arguments, input);
    }

    Ran runBare(const QStringList &arguments, const QByteArray &input = {}) const
    {
        QProcess process;
        start(process, arguments, input);
        return finish(process);
    }

    // Started and left running, for a test that does something meanwhile; then finish().
    void start(QProcess &process, const QStringList &arguments, const QByteArray &input = {}) const
    {
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral(DENDRA_BINARY), arguments);
        if (!process.waitForStarted())
            return;
        process.write(input);
        process.closeWriteChannel();
    }
    static Ran finish(QProcess &process)
    {
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return {-1, {}, QString::fromUtf8(process.readAllStandardError())};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
    }

    void write(const QByteArray &bytes) const
    {
        QFile f(m_dataFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray read() const
    {
        QFile f(m_dataFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

private:
    QTemporaryDir m_dir;
    QString m_dataFile;
    QMap<QString, QString> m_extra;
};

// A small diary: To Do, days before and after 2002-09-22, days marked, accents.
inline QByteArray fixtureDiary()
{
    return "\r\n\r\n\r\n\r\n"
           "Buy milk\r\nCall Anna\r\n"
           "<b>>\r\nSep 21, 2002\r\nMarket\r\n"
           "<b>>\r\nSep 22, 2002\r\nBob's Birthday!!!!\r\nCake at 4\r\n"
           "<b>>\r\nSep 23, 2002\r\nCaf\xc3\xa9 with Zo\xc3\xab\r\n"
           "<b>>\r\nSep 25, 2002\r\nDentist!!\r\n"
           "<b>>\r\nOct 10, 2002\r\nTrip!!!\r\n";
}

} // namespace cli_tests
