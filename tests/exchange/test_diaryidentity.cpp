// The diary's id in the state folder: made once, kept private, taken from an export only by a
// diary that has none.
#include "exchange/diaryidentity.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <sys/stat.h>

using exchange::DiaryIdentity;

namespace {

// The key tells the diaries in one state folder apart; the id is kept in a file named after it.
const QString kKey = QStringLiteral("0123456789abcdef");

// Gives the permission bits without the file type, or -1 if the path cannot be read, so a missing
// file fails the comparison with 0600 as well.
int modeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

TEST(DiaryIdentity, MadeAtTheFirstExportAndKeptPrivately)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("state/dendra"));
    const DiaryIdentity identity(folder, kKey);
    // Asking for the id does not make one. That is left to idForExport().
    EXPECT_EQ(identity.id(), QString());

    const QString id = identity.idForExport();
    EXPECT_FALSE(QUuid::fromString(id).isNull()) << id.toStdString();
    EXPECT_EQ(identity.idForExport(), id);
    // A new object with the same folder and key stands for the next run: it can know the id only
    // from the file.
    EXPECT_EQ(DiaryIdentity(folder, kKey).id(), id) << "kept for the next run";
    EXPECT_NE(DiaryIdentity(folder, QStringLiteral("fedcba9876543210")).idForExport(), id)
        << "another data file, another diary";

    const QString file = folder + u'/' + kKey + QStringLiteral(".diaryid");
    EXPECT_EQ(modeOf(file), 0600);
    EXPECT_EQ(modeOf(folder), 0700);
}

TEST(DiaryIdentity, AnExportsIdIsTakenOnlyByADiaryWithoutOne)
{
    QTemporaryDir dir;
    const DiaryIdentity moved(dir.path(), kKey);
    const QString earlier = QStringLiteral("1b4e28ba-2fa1-41d2-883f-0016d3cca427");
    // A refused text leaves the diary without an id, so a proper one can still be adopted
    // afterwards.
    EXPECT_FALSE(moved.adopt(QStringLiteral("not an id")));
    EXPECT_FALSE(moved.adopt(QString()));
    EXPECT_EQ(moved.id(), QString());
    EXPECT_TRUE(moved.adopt(earlier));
    EXPECT_EQ(moved.idForExport(), earlier);
    // This one is well formed and is refused solely because the diary already has an id.
    EXPECT_FALSE(moved.adopt(QStringLiteral("6ba7b810-9dad-11d1-80b4-00c04fd430c8")));
    EXPECT_EQ(moved.id(), earlier) << "a diary keeps the id it has";

    // What is not an id in the diary's file is no id: the next export makes one.
    const DiaryIdentity spoilt(dir.path(), QStringLiteral("fedcba9876543210"));
    // Written by hand under the name that the identity uses for its key, so that it finds content
    // which is not a UUID.
    QFile file(dir.filePath(QStringLiteral("fedcba9876543210.diaryid")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("garbage\n");
    file.close();
    EXPECT_EQ(spoilt.id(), QString());
    const QString made = spoilt.idForExport();
    EXPECT_FALSE(QUuid::fromString(made).isNull());
    // The new id has replaced the garbage and is what later calls return.
    EXPECT_EQ(spoilt.id(), made);
}
