// The check for a data file changed elsewhere: size, times and identity first, the bytes only
// when those differ.
#include "files.h"
#include "notes/datafile.h"
#include "recovery/changecheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using recovery::DiskChange;
using recoverytest::writeFile;

bool setTime(const QString &path, const QDateTime &time)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(time, QFileDevice::FileModificationTime);
}

const QDateTime kReadAt(QDate(2026, 12, 22), QTime(6, 0));

struct ChangeFixture
{
    ChangeFixture()
        : path(dir.filePath(QStringLiteral("diary.cal")))
    {
        writeFile(path, "as read");
        setTime(path, kReadAt);
        remembered = recovery::stampOf(path, QByteArrayView("as read"));
    }
    QTemporaryDir dir;
    QString path;
    recovery::FileStamp remembered;
};

TEST(CheckForChange, StampFirstThenTheBytes)
{
    const struct
    {
        const char *what;
        QByteArray bytes; // written over the file, or nothing
        QDateTime time; // the file's new time, or none
        DiskChange change;
    } cases[] = {
        {"untouched", {}, {}, DiskChange::Unchanged},
        // Written in place with its size and time kept: the inode's change time tells.
        {"same size and time", "as REad", kReadAt, DiskChange::Changed},
        {"touched only", "as read", kReadAt.addSecs(60), DiskChange::Unchanged},
        {"same size, other bytes", "as REad", kReadAt.addSecs(60), DiskChange::Changed},
        {"other size", "as read, and more", kReadAt, DiskChange::Changed},
    };
    for (const auto &c : cases) {
        ChangeFixture f;
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(writeFile(f.path, c.bytes)) << c.what;
        }
        if (c.time.isValid()) {
            ASSERT_TRUE(setTime(f.path, c.time)) << c.what;
        }

        const recovery::ChangeCheck check = recovery::checkForChange(f.path, f.remembered);
        EXPECT_EQ(check.change, c.change) << c.what;
        EXPECT_EQ(check.bytes, c.change == DiskChange::Changed ? c.bytes : QByteArray()) << c.what;
        // What to remember now, so that the next check needs no read either.
        EXPECT_EQ(check.stamp.modified, c.time.isValid() ? c.time : kReadAt) << c.what;
        EXPECT_EQ(recovery::checkForChange(f.path, check.stamp).change, DiskChange::Unchanged)
            << c.what;
    }
}

TEST(CheckForChange, AFileGoneOrNewOrStampedWithoutItsBytes)
{
    ChangeFixture f;
    ASSERT_TRUE(QFile::remove(f.path));
    EXPECT_EQ(recovery::checkForChange(f.path, f.remembered).change, DiskChange::Missing);
    const recovery::FileStamp none = recovery::stampOf(f.path);
    EXPECT_FALSE(none.exists);
    EXPECT_EQ(recovery::checkForChange(f.path, none).change, DiskChange::Unchanged);

    ASSERT_TRUE(writeFile(f.path, "made elsewhere"));
    const recovery::ChangeCheck made = recovery::checkForChange(f.path, none);
    EXPECT_EQ(made.change, DiskChange::Changed);
    EXPECT_EQ(made.bytes, QByteArray("made elsewhere"));

    // After a streamed save only size and time are known: a new time is a change.
    const recovery::FileStamp saved = recovery::stampOf(f.path);
    EXPECT_EQ(recovery::checkForChange(f.path, saved).change, DiskChange::Unchanged);
    ASSERT_TRUE(setTime(f.path, kReadAt));
    EXPECT_EQ(recovery::checkForChange(f.path, saved).change, DiskChange::Changed);
}

} // namespace

TEST(ContentHash, PiecesCutAnywhereHashAsTheWholeAndOneByteChangesIt)
{
    // Over two blocks of the hash, and a bit.
    QByteArray bytes(2 * notes::kReadPiece + 123, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 251);
    const size_t whole = recovery::contentHash(bytes);
    for (const qsizetype size : {qsizetype(1) << 20, qsizetype(4096), qsizetype(1000003)}) {
        recovery::ContentHash hash;
        for (qsizetype at = 0; at < bytes.size(); at += size)
            hash.add(QByteArrayView(bytes).sliced(at, std::min(size, bytes.size() - at)));
        EXPECT_EQ(hash.value(), whole) << "pieces of " << size;
    }
    for (const qsizetype at : {qsizetype(0), notes::kReadPiece + 1, bytes.size() - 1}) {
        QByteArray changed = bytes;
        changed[at] = char(changed[at] ^ 1);
        EXPECT_NE(recovery::contentHash(changed), whole) << "byte " << at;
    }
    EXPECT_NE(recovery::contentHash(QByteArrayView(bytes).chopped(1)), whole);
}
