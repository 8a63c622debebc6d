// The data file saved through the atomic writer: the file replaced whole or not at all, what
// it keeps of the old one, and the reasons of a failure.
#include "calendar/datafilesave.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using calendar_tests::readFile;
using calendar_tests::writeFile;

// The folder's entries, so that a test sees that a failed save left no stray file behind.
QStringList entries(const QString &folder)
{
    // Hidden makes a leftover whose name starts with a dot show up too. The list comes sorted by
    // name, so the expected lists below are written in that order.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// The name goes through decodeFileName to a QString and back: load and save must both come out at
// the very bytes the file was created with.
TEST(SaveDataFile, NameThatIsNotUtf8IsTheFileReadAndWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A lone E9 byte is no valid UTF-8: it opens a three-byte sequence, and the "." after it is no
    // continuation byte.
    const QByteArray native = QFile::encodeName(dir.path()) + "/caf\xE9.cal";
    {
        // Made with the system call, so that no conversion of Qt's stands between these bytes and
        // the name on disk.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "old\r\n", 5), 5);
        ::close(fd);
    }
    const QString path = notes::decodeFileName(native);
    // Loading first shows that the decoded path finds the existing file, so that the save below is
    // a replacement and not a first creation.
    const notes::LoadResult loaded = notes::loadDataFile(path);
    EXPECT_EQ(loaded.status, notes::LoadStatus::Loaded);
    EXPECT_EQ(loaded.bytes, QByteArray("old\r\n"));
    const platform::Outcome saved = calendar::saveDataFile(path, "new\r\n");
    ASSERT_TRUE(saved.ok()) << saved.reason().toStdString();

    QList<QByteArray> names; // as the system has them, not decoded by Qt
    DIR *folder = ::opendir(QFile::encodeName(dir.path()).constData());
    ASSERT_NE(folder, nullptr);
    // Skipping names that start with a dot leaves out "." and "..", which readdir also returns.
    while (const dirent *entry = ::readdir(folder))
        if (entry->d_name[0] != '.')
            names << entry->d_name;
    ::closedir(folder);
    // One entry with the original bytes: a save that encoded the name differently would have added
    // a second file beside the old one.
    EXPECT_EQ(names, QList<QByteArray>{"caf\xE9.cal"});
    EXPECT_EQ(notes::loadDataFile(path).bytes, QByteArray("new\r\n"));
}

TEST(SaveDataFile, CreatesMissingFoldersAndReplacesTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a/b/DendraCal2.cal"));
    platform::Outcome r = calendar::saveDataFile(path, "first\r\n");
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    EXPECT_EQ(readFile(path), QByteArray("first\r\n"));

    // The second save finds both the folders and the file in place, the other path from the first,
    // where neither "a" nor "b" existed.
    r = calendar::saveDataFile(path, "second\r\n");
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    EXPECT_EQ(readFile(path), QByteArray("second\r\n"));
    EXPECT_EQ(entries(dir.filePath(QStringLiteral("a/b"))),
        QStringList(QStringLiteral("DendraCal2.cal")));
}

TEST(SaveDataFile, NamesUpToTheFolderLimitSaveAndLeaveNoTemporary)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 249 and 255 bytes, and 254 bytes of two-byte letters: a temporary name with a suffix of
    // seven bytes would not fit the limit of 255.
    for (const QString &name : {QString(245, u'n') + QStringLiteral(".cal"),
             QString(251, u'n') + QStringLiteral(".cal"), QString(127, u'é')}) {
        // 249 bytes is the shortest name that seven more push over the limit: 249 + 7 = 256. The
        // limit counts bytes, not letters, so 127 two-byte letters already take 254.
        const QString path = dir.filePath(name);
        writeFile(path, "old\r\n");
        const platform::Outcome r = calendar::saveDataFile(path, "new\r\n");
        ASSERT_TRUE(r.ok()) << name.toUtf8().size() << ": " << r.reason().toStdString();
        EXPECT_EQ(readFile(path), QByteArray("new\r\n"));
        // A temporary left under a shortened or unrelated name would appear here as a second
        // entry.
        EXPECT_EQ(entries(dir.path()), QStringList(name));
        QFile::remove(path);
    }
}

TEST(SaveDataFile, ThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString target = dir.filePath(QStringLiteral("real/DendraCal2.cal"));
    writeFile(target, "old\r\n");
    // A relative link to a relative link, and a link to a file not made yet.
    const QString first = dir.filePath(QStringLiteral("first.cal"));
    const QString second = dir.filePath(QStringLiteral("second.cal"));
    const QString dangling = dir.filePath(QStringLiteral("later.cal"));
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory, so "real/..." works wherever the tests are run.
    ASSERT_EQ(::symlink("real/DendraCal2.cal", QFile::encodeName(second).constData()), 0);
    ASSERT_EQ(::symlink("second.cal", QFile::encodeName(first).constData()), 0);
    // symlink() does not look at its target, so this succeeds although real/later.cal does not
    // exist; the save has to create it there.
    ASSERT_EQ(::symlink("real/later.cal", QFile::encodeName(dangling).constData()), 0);

    // "first" leads over two links, first.cal to second.cal to real/DendraCal2.cal; "dangling"
    // leads over one to a missing file.
    for (const QString &link : {first, dangling}) {
        const platform::Outcome r = calendar::saveDataFile(link, "new\r\n");
        ASSERT_TRUE(r.ok()) << r.reason().toStdString();
        // isSymLink looks at the path itself. Renaming the new file onto the link would turn it
        // into a regular file, while the read below would still give the new text.
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString();
        EXPECT_EQ(readFile(link), QByteArray("new\r\n")) << link.toStdString();
    }
    // Read by its own name, to show that the new text landed in the target and not in a file put
    // in place of a link.
    EXPECT_EQ(readFile(target), QByteArray("new\r\n"));
    // The link in the middle of the chain has to survive as well; a save that followed only one
    // link would have replaced it.
    EXPECT_TRUE(QFileInfo(second).isSymLink());
    EXPECT_EQ(entries(dir.filePath(QStringLiteral("real"))),
        QStringList({QStringLiteral("DendraCal2.cal"), QStringLiteral("later.cal")}));
}

TEST(SaveDataFile, ReplacesAFifoOnceTheUserAgreed)
{
    // The start-up reported the FIFO as a file that cannot be read; the main window asks first.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("fifo.cal"));
    // Opening a FIFO just for writing waits until someone reads it, so a save that wrote into the
    // path instead of replacing it would hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const platform::Outcome r = calendar::saveDataFile(fifo, "new\r\n");
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    // isFile is true for a regular file and false for a FIFO, so this shows that the FIFO itself
    // is gone.
    EXPECT_TRUE(QFileInfo(fifo).isFile());
    EXPECT_EQ(readFile(fifo), QByteArray("new\r\n"));
}

namespace {

// Follows links, as stat does. A failure is recorded against the test but does not stop it: the
// caller then gets a structure of zeros.
struct stat statOf(const QString &path)
{
    struct stat st = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

QByteArray attribute(const QString &path, const char *name)
{
    QByteArray value(256, '\0');
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), 256);
    return n < 0 ? QByteArray("<none>") : value.left(n);
}

} // namespace

TEST(SaveDataFile, NewFileKeepsTheOwnerGroupAndMode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    // Root saves the file of another user and group; anyone else keeps their own.
    const bool root = geteuid() == 0;
    const uid_t owner = root ? 65534 : geteuid();
    const gid_t group = root ? 65534 : getegid();
    // 0660 and 0604 catch a new file that merely gets its mode at creation: under a umask of 022,
    // 0660 would come out as 0640.
    for (const mode_t mode : {0600, 0640, 0444, 0660, 0604}) {
        if (mode == 0444 && !root)
            continue; // only root may replace a read-only file
        writeFile(path, "old\r\n");
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, group), 0);
        // chmod sets the bits exactly, whatever the umask or the mode left by the round before.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        QString notice;
        const platform::Outcome r = calendar::saveDataFile(path, "new\r\n", {}, &notice);
        ASSERT_TRUE(r.ok()) << r.reason().toStdString();
        EXPECT_EQ(readFile(path), QByteArray("new\r\n"));
        const struct stat st = statOf(path);
        // The mask drops the file type, which st_mode also holds, and keeps the permission, set-id
        // and sticky bits.
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(st.st_uid, owner) << std::oct << mode;
        EXPECT_EQ(st.st_gid, group) << std::oct << mode;
        // Nothing was lost in the replacement, so there is nothing to tell the user.
        EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    }
}

TEST(SaveDataFile, NewFileKeepsTheAclAndExtendedAttributes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    writeFile(path, "old\r\n");
    const QByteArray native = QFile::encodeName(path);
    // The attribute is set on the old file only, so finding it after the save means it was carried
    // over to the new one.
    if (::setxattr(native.constData(), "user.tag", "blue", 4, 0) != 0)
        GTEST_SKIP() << "the file system holds no extended attributes: "
                     << qt_error_string(errno).toStdString();
    const QByteArray acl = calendar_tests::aclLettingInUser(65534);
    if (::setxattr(
            native.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0)
        != 0)
        GTEST_SKIP() << "the file system holds no ACL: " << qt_error_string(errno).toStdString();
    // Taken after the ACL is set, because that rewrites the mode: the group bits then show the
    // ACL's mask. Owner rw-, mask rw- and others --- give 0660, though the group's own entry is
    // only r--.
    const mode_t mode = statOf(path).st_mode & 07777;

    const platform::Outcome r = calendar::saveDataFile(path, "new\r\n");
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    EXPECT_EQ(readFile(path), QByteArray("new\r\n"));
    EXPECT_EQ(attribute(path, "user.tag"), QByteArray("blue"));
    // Compared as hex so that a mismatch prints readably; the value is binary.
    EXPECT_EQ(attribute(path, "system.posix_acl_access").toHex(), acl.toHex());
    EXPECT_EQ(statOf(path).st_mode & 07777, mode);
}

TEST(SaveDataFile, HardLinkKeepsTheOldTextAndTheFirstSaveSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    const QString other = dir.filePath(QStringLiteral("other name.cal"));
    writeFile(path, "old\r\n");
    // Both names now stand for one file. Replacing "path" gives that name a new file and leaves
    // "other" with the old one, which is what the notice has to tell.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    QString notice;
    platform::Outcome r = calendar::saveDataFile(path, "new\r\n", {}, &notice);
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    EXPECT_FALSE(notice.isEmpty());
    EXPECT_EQ(readFile(path), QByteArray("new\r\n"));
    // Writing into the old file in place would have changed the text under this name too.
    EXPECT_EQ(readFile(other), QByteArray("old\r\n"));
    // The data file is a file of its own now: nothing more to say.
    r = calendar::saveDataFile(path, "newer\r\n", {}, &notice);
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    // The string still held the first save's notice when it was passed in again, so a save with
    // nothing to say has to empty it.
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
}

TEST(SaveDataFile, FailureGivesAReasonAndKeepsWhatWasThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A regular file where the parent folder should be: no folder can be made there.
    const QString blocker = dir.filePath(QStringLiteral("notafolder"));
    writeFile(blocker, "old contents\r\n");
    // A folder at the path itself, holding a file of its own.
    const QString folder = dir.filePath(QStringLiteral("folder.cal"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // With a file inside, the checks at the end can tell a folder left alone from one that was
    // removed and made anew.
    writeFile(folder + QStringLiteral("/inside"), "inside\r\n");

    for (const QString &path : {blocker + QStringLiteral("/DendraCal2.cal"), folder}) {
        const platform::Outcome r = calendar::saveDataFile(path, "new\r\n");
        EXPECT_FALSE(r.ok()) << path.toStdString();
        EXPECT_FALSE(r.reason().isEmpty()) << path.toStdString();
        // The reason comes without a closing full stop.
        EXPECT_FALSE(r.reason().endsWith(u'.')) << r.reason().toStdString();
    }
    // The system's own reason is named, not "Unknown error".
    EXPECT_TRUE(calendar::saveDataFile(blocker + QStringLiteral("/DendraCal2.cal"), "new\r\n")
                    .reason()
                    .contains(qt_error_string(ENOTDIR)));
    EXPECT_EQ(readFile(blocker), QByteArray("old contents\r\n"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(readFile(folder + QStringLiteral("/inside")), QByteArray("inside\r\n"));
    // Neither failed save left a temporary beside the path it was given.
    EXPECT_EQ(entries(dir.path()),
        QStringList({QStringLiteral("folder.cal"), QStringLiteral("notafolder")}));
}

TEST(SaveDataFile, ShortWriteFailsAndKeepsTheOldFile)
{
    // A file size limit cuts writes short as a full disk does, without needing one.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    writeFile(path, "old\r\n");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write beyond the limit fail with
    // EFBIG, which the save can report.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays, since a process without privileges could
    // not raise it again afterwards.
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 100000 bytes against a limit of 4096: the beginning can still be written, the rest cannot.
    const platform::Outcome r = calendar::saveDataFile(path, QByteArray(100000, 'x'));
    // Limit and signal handling belong to the whole process, so both are put back before the
    // checks, which may print or return early.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.reason().isEmpty());
    EXPECT_EQ(readFile(path), QByteArray("old\r\n"));
    EXPECT_EQ(entries(dir.path()), QStringList(QStringLiteral("DendraCal2.cal")));
}

namespace {

// Notes on every day of 2002 with the To Do text: a file of several pieces of output.
notes::NoteTable yearOfNotes()
{
    notes::NoteTable t;
    // 12 × 31 = 372 cells, the 31st of February included. The shortest text, "Day 1 of month 1 ",
    // has 17 characters, 1020 when repeated, so the table holds at least 379440.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            t.setCell(m, d, 2002, QStringLiteral("Day %1 of month %2 ").arg(d).arg(m).repeated(60));
    return t;
}

} // namespace

TEST(SaveDataFile, NotesStreamIntoTheFileAsTheWriterWritesThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    writeFile(path, "old\r\n");
    const notes::NoteTable t = yearOfNotes();
    const notes::WindowGeometry geometry{1335, 870, 12000, 7000};
    const platform::Outcome r = calendar::saveDataFile(path, t, QStringLiteral("todo"), geometry);
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    // writeDataFile returns the same contents as one block; comparing them byte for byte shows
    // anything lost, doubled or reordered where two pieces meet.
    EXPECT_EQ(readFile(path), notes::writeDataFile(t, QStringLiteral("todo"), geometry));
    EXPECT_EQ(entries(dir.path()), QStringList(QStringLiteral("DendraCal2.cal")));
}

TEST(SaveDataFile, StreamedShortWriteFailsWithTheByteCountsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    writeFile(path, "old\r\n");
    const notes::NoteTable t = yearOfNotes();
    // Made from the same arguments as the save below, so this is the total that the reason has to
    // name.
    const qsizetype total = notes::writeDataFile(t, QString(), std::nullopt).size();
    ASSERT_GT(total, 300000); // more than one piece
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The limit is far below the total, so writing stops near the beginning with most of the notes
    // still to come.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const platform::Outcome r = calendar::saveDataFile(path, t, QString(), std::nullopt);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_FALSE(r.ok());
    // Only the total is checked; the count of bytes written, which stands before it, is left open.
    EXPECT_TRUE(r.reason().contains(QStringLiteral(" of %1 bytes").arg(total)))
        << r.reason().toStdString();
    // The error of the write itself has to reach the reason, beside the counts.
    EXPECT_TRUE(r.reason().contains(qt_error_string(EFBIG))) << r.reason().toStdString();
    EXPECT_EQ(readFile(path), QByteArray("old\r\n"));
    EXPECT_EQ(entries(dir.path()), QStringList(QStringLiteral("DendraCal2.cal")));
}

TEST(SaveDataFile, ReadOnlyFolderFailsAndKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which writes into a folder whatever its permission bits";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    writeFile(path, "old\r\n");
    // Read and search stay allowed, so the file can still be found and opened, but no name in the
    // folder can be added or replaced. The file itself remains writable: a save that fell back to
    // writing in place would succeed and be caught here.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const platform::Outcome r = calendar::saveDataFile(path, "new\r\n");
    // Given back before the checks: QTemporaryDir cannot delete the file inside while the folder
    // is read-only.
    QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.reason().isEmpty());
    EXPECT_EQ(readFile(path), QByteArray("old\r\n"));
}
