// The Calendar menu's "Remind Me at Login": the autostart entry made and removed, and its Exec
// line, which runs dendra upcoming --notify on the diary whatever its path holds.
#include "dendrarun.h"
#include "mainwindow/loginreminder.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>

using namespace cli_tests;

namespace {

class LoginReminder : public testing_support::WindowOnDataFile
{
protected:
    void SetUp() override
    {
        WindowOnDataFile::SetUp();
        QFile::remove(mainwindow::reminderEntryPath());
    }
    void TearDown() override
    {
        QFile::remove(mainwindow::reminderEntryPath());
        WindowOnDataFile::TearDown();
    }
};

// The Exec line of an entry as a shell runs it: the string value's escapes undone first.
QString execLine(const QByteArray &entry)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption)
              .match(QString::fromUtf8(entry));
    return m.captured(1)
        .replace(QStringLiteral("\\\\"), QStringLiteral("\\"))
        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

TEST_F(LoginReminder, TheCheckItemMakesAndRemovesTheAutostartEntry)
{
    start();
    QAction *item = child<QAction>("loginReminderAction");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked()) << "off by default";
    // Every item of the Calendar menu has an access key of its own.
    QSet<QChar> keys;
    for (const QAction *action :
        window->findChild<QMenu *>(QStringLiteral("calendarMenu"))->actions()) {
        if (action->isSeparator())
            continue;
        const qsizetype amp = action->text().indexOf(u'&');
        ASSERT_GE(amp, 0) << action->text().toStdString();
        const QChar key = action->text().at(amp + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << action->text().toStdString();
        keys.insert(key);
    }

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    const QString entry = mainwindow::reminderEntryPath();
    EXPECT_TRUE(entry.endsWith(u"/autostart/dendra-calendar-reminder.desktop"));
    const QByteArray text = testing_support::readFile(entry);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n")) << text.toStdString();
    EXPECT_TRUE(execLine(text).endsWith(u" upcoming --notify")) << text.toStdString();
    EXPECT_TRUE(execLine(text).contains(path)) << "the window's diary, not the default one";
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    if (validate.waitForFinished()) {
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }

    // A window opened later shows it on; unchecked, the entry is gone.
    start();
    item = child<QAction>("loginReminderAction");
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(QFile::exists(entry));
}

TEST(LoginReminderEntry, ItsExecLineRunsDendraOnAnyPath)
{
    DendraHome home;
    // A path with what the desktop entry and the shell read otherwise.
    const QString odd = home.path(QStringLiteral("My \"Notes\" $HOME 100% `x`\\.cal"));
    QFile file(odd);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\nOdd place!!\r\n");
    file.close();
    const QString exec
        = execLine(mainwindow::reminderEntry(QStringLiteral(DENDRA_BINARY), odd, home.dataFile()));
    QProcess shell;
    shell.setProcessEnvironment(home.environment()); // no notification service there
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), exec});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(shell.readAllStandardOutput(), "Sun 2002-09-22  Odd place!!\n") << exec.toStdString();

    // The default diary needs no --file.
    EXPECT_EQ(execLine(mainwindow::reminderEntry(
                  QStringLiteral("/usr/bin/dendra"), home.dataFile(), home.dataFile())),
        u"/usr/bin/dendra upcoming --notify");
}

} // namespace
