// The recovery file: its name, written and read back, the files it refuses, and set aside.
#include "files.h"
#include "recovery/folders.h"
#include "recovery/recoveryfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using recoverytest::readFile;
using recoverytest::writeFile;

TEST(RecoveryFilePath, OnePerDataFileWhateverItsSpelling)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a/real")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("b")));
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("a/real")), dir.filePath(QStringLiteral("link"))));
    const QString state = dir.filePath(QStringLiteral("state"));
    const auto path = [&](const char *dataFile) {
        return recovery::recoveryFilePath(dir.filePath(QString::fromUtf8(dataFile)), state);
    };

    const QString a = path("a/real/DendraCal2.cal");
    EXPECT_EQ(QFileInfo(a).absolutePath(), state);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("DendraCal2-")));
    // Two data files of one name in two folders.
    EXPECT_NE(a, path("b/DendraCal2.cal"));
    // One data file named three ways: through a link, with a dot, not yet existing.
    EXPECT_EQ(a, path("link/DendraCal2.cal"));
    EXPECT_EQ(a, path("a/./real/../real/DendraCal2.cal"));
    EXPECT_NE(a, path("a/real/DendraCal3.cal"));
}

recovery::CalendarState sampleState()
{
    recovery::CalendarState s;
    s.notes.setCell(9, 22, 2002, QStringLiteral("Dentist\r\n9:00, bring the card"));
    s.notes.setCell(2, 29, 2024, QString::fromUtf8("Geburtstag – Öl, 日記"));
    s.notes.setCell(12, 31, 2038, QStringLiteral("last day"));
    s.toDo = QStringLiteral("milk\r\nbread");
    s.geometry = notes::WindowGeometry{1335, 870, 12000, 7000};
    return s;
}

TEST(RecoveryFile, ReadsBackWhatWasWritten)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    const QString path
        = recovery::recoveryFilePath(dataFile, dir.filePath(QStringLiteral("state")));
    const QDateTime written(QDate(2026, 12, 22), QTime(6, 40, 1, 250));
    const recovery::CalendarState s = sampleState();

    const notes::SaveResult saved
        = recovery::writeRecoveryFile(path, dataFile, written, s.notes, s.toDo, s.geometry);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();

    // After the first line, the file is the data file as Save would write it, then the end
    // line with the days and the checksum of all before it.
    const QByteArray bytes = readFile(path);
    const QByteArray first = recovery::recoveryHeaderLine(dataFile, written);
    ASSERT_TRUE(bytes.startsWith(first));
    EXPECT_TRUE(first.contains(recovery::fullPath(dataFile).toUtf8()));
    const QByteArray text = notes::writeDataFile(s.notes, s.toDo, s.geometry);
    EXPECT_EQ(bytes.sliced(first.size(), text.size()), text);
    const QByteArray end = bytes.sliced(first.size() + text.size());
    EXPECT_EQ(end,
        "End of the recovery file: 3 days, SHA-256 "
            + QCryptographicHash::hash(
                bytes.first(first.size() + text.size()), QCryptographicHash::Sha256)
                  .toHex()
            + "\r\n");

    const recovery::RecoveredFile r = recovery::readRecoveryFile(path, dataFile);
    ASSERT_EQ(r.status, recovery::RecoveryStatus::Read) << r.error.toStdString();
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.days, 3);
    EXPECT_EQ(r.written, written);
    EXPECT_EQ(r.dataFile, recovery::fullPath(dataFile));
    for (const auto &[m, d, y] : {std::tuple{9, 22, 2002}, {2, 29, 2024}, {12, 31, 2038}})
        EXPECT_EQ(r.notes.text(m, d, y), s.notes.text(m, d, y)) << m << '/' << d << '/' << y;
    EXPECT_EQ(r.header.toDo, s.toDo);
    EXPECT_EQ(r.header.geometry[0], 1335);
    EXPECT_EQ(r.header.geometry[3], 7000);
}

TEST(RecoveryFile, NoneUnlessThereAndUnreadableKeepsTheFile)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    const QString path = dir.filePath(QStringLiteral("diary.recovery"));
    EXPECT_EQ(recovery::readRecoveryFile(path, dataFile).status, recovery::RecoveryStatus::None);

    const QByteArray otherFile = recovery::recoveryHeaderLine(
        dir.filePath(QStringLiteral("other.cal")), QDateTime::currentDateTime());
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"a data file", "1335\r\n870\r\n12000\r\n7000\r\n"},
        {"no time",
            "Dendra Calendar recovery file, written soon, of "
                + recovery::fullPath(dataFile).toUtf8() + "\r\n"},
        {"another data file's", otherFile + "\r\n\r\n\r\n\r\n"},
        {"NUL bytes",
            recovery::recoveryHeaderLine(dataFile, QDateTime::currentDateTime())
                + QByteArray("\r\n\0\r\n", 5)},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(writeFile(path, c.bytes));
        const recovery::RecoveredFile r = recovery::readRecoveryFile(path, dataFile);
        EXPECT_EQ(r.status, recovery::RecoveryStatus::Unreadable) << c.what;
        EXPECT_FALSE(r.error.isEmpty()) << c.what;
        EXPECT_EQ(readFile(path), c.bytes) << c.what;
    }
}

TEST(RecoveryFile, AWriteThatFailsSaysWhyAndKeepsTheLastFile)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    const recovery::CalendarState s = sampleState();
    // The state folder is a file.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("state")), "x"));
    const notes::SaveResult r
        = recovery::writeRecoveryFile(dir.filePath(QStringLiteral("state/diary.recovery")),
            dataFile, {}, s.notes, s.toDo, s.geometry);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(RecoveryFile, SetAsideForSevenDaysThenDeleted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary-0123.recovery"));
    const QString other = dir.filePath(QStringLiteral("other-4567.recovery"));
    ASSERT_TRUE(writeFile(path, "declined"));
    ASSERT_TRUE(writeFile(other, "still waiting"));
    const QDateTime declined(QDate(2026, 12, 1), QTime(12, 0));

    ASSERT_TRUE(recovery::setAside(path, declined));
    EXPECT_FALSE(QFileInfo::exists(path));
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("*.set-aside")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readFile(dir.filePath(aside[0])), QByteArray("declined"));

    EXPECT_EQ(recovery::expireSetAside(dir.path(), declined.addDays(7).addSecs(-1)), 0);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(aside[0])));
    EXPECT_EQ(recovery::expireSetAside(dir.path(), declined.addDays(7).addSecs(1)), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(aside[0])));
    EXPECT_EQ(readFile(other), QByteArray("still waiting"));
}

} // namespace
