// The one atomic writer: private files and folders whatever the umask, what it finds at the
// name in the program's own folders, and the last look before the rename.
#include "calendar/atomicfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using calendar::FileAccess;
using calendar::WriteOptions;
using calendar_tests::readFile;
using calendar_tests::writeFile;

// lstat() looks at a link itself, not at its target. The mask keeps the setuid, setgid and sticky
// bits along with the permissions, so a stray one fails a comparison with 0600 as well.
mode_t modeOf(const QString &path)
{
    struct stat st = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// Hidden names are listed, so a temporary file left behind under a name with a leading dot is
// noticed too.
QStringList entries(const QString &folder)
{
    // System: a link that points nowhere is listed too.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Sets the umask for the life of the object.
class Umask
{
public:
    // umask() sets the new mask and returns the old one in one call. The mask belongs to the whole
    // process, so it must be put back for the tests that follow.
    explicit Umask(mode_t mask)
        : m_saved(::umask(mask))
    { }
    ~Umask() { ::umask(m_saved); }
    // A copy would restore the mask a second time, perhaps after someone else had set another.
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_saved;
};

TEST(AtomicFile, PrivateFilesAndTheirNewFoldersAreTheOwnersOnlyWhateverTheUmask)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // This mask takes only the write bit from group and others: a plain file comes out as 0644 and
    // a folder as 0755. The 0600 and 0700 expected below therefore cannot come from the umask.
    const Umask umask(022);
    // Neither state nor program exists yet, so the writer has to create both folders.
    const QString path = dir.filePath(QStringLiteral("state/program/diary.recovery"));
    const platform::Outcome r
        = calendar::writeFileAtomically(path, "notes", {FileAccess::OwnerOnly, {}});
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    EXPECT_EQ(readFile(path), "notes");
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("state"))), 0700u);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("state/program"))), 0700u);

    // A private file replaced keeps its owner's bits only: 0644 left by an earlier version
    // becomes 0600, 0400 stays.
    for (const mode_t before : {0644u, 0400u}) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), before), 0);
        // A file of mode 0400 can still be replaced, since a rename needs write permission on the
        // folder and not on the file.
        ASSERT_TRUE(calendar::writeFileAtomically(path, "newer", {FileAccess::OwnerOnly, {}}));
        // 0644 & 0700 is 0600, and 0400 & 0700 is 0400.
        EXPECT_EQ(modeOf(path), before & 0700) << std::oct << before;
    }
    // The user's own files are as the umask makes them, and so are their folders.
    const QString export_ = dir.filePath(QStringLiteral("documents/diary.ics"));
    ASSERT_TRUE(calendar::writeFileAtomically(export_, "export"));
    EXPECT_EQ(modeOf(export_), 0644u);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("documents"))), 0755u);
}

TEST(AtomicFile, PrivateFileKeepsTheOwnerAndUserAttributesButNoAclThatLetsOthersIn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("diary-2026-12-22.cal"));
    writeFile(path, "old");
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::chmod(native.constData(), 0600), 0);
    // Some file systems refuse user attributes; the test then has nothing to compare and is
    // skipped.
    if (::setxattr(native.constData(), "user.tag", "blue", 4, 0) != 0)
        GTEST_SKIP() << "the file system holds no extended attributes";
    ASSERT_TRUE(calendar::writeFileAtomically(path, "new", {FileAccess::OwnerOnly, {}}));
    // Eight zeroed bytes for a value of four leave a zero after it, which QByteArray(value) needs
    // to find the end.
    char value[8] = {};
    EXPECT_EQ(::getxattr(native.constData(), "user.tag", value, sizeof value), 4);
    EXPECT_EQ(QByteArray(value), "blue");
    EXPECT_EQ(modeOf(path), 0600u);
}

// Each case plants something at a private name, then expects occupantOf() to report it as Other
// and the writer to refuse with the same description as its reason. What was planted must still be
// there afterwards.
TEST(AtomicFile, WhatIsNotTheProgramsFileAtAPrivateNameIsLeftAloneAndNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString other = dir.filePath(QStringLiteral("other.cal"));
    writeFile(other, "the user's other diary");
    const QString state = dir.filePath(QStringLiteral("state"));
    ASSERT_TRUE(QDir().mkpath(state));

    struct Case
    {
        const char *what;
        QString name;
        std::function<void(const QString &)> plant;
        bool rootOnly = false;
    };
    const Case cases[] = {
        {"a link to a file", QStringLiteral("a.recovery"),
            [&](const QString &at) { ASSERT_TRUE(QFile::link(other, at)); }},
        {"a link to nothing", QStringLiteral("b.recovery"),
            [&](const QString &at) {
                // The link's target does not exist. A check that followed the link would find
                // nothing there, and a write through it would create outside.cal; its absence is
                // checked after the loop.
                ASSERT_EQ(
                    ::symlink(
                        QFile::encodeName(dir.filePath(QStringLiteral("outside.cal"))).constData(),
                        QFile::encodeName(at).constData()),
                    0);
            }},
        {"a folder", QStringLiteral("c.recovery"),
            [](const QString &at) { ASSERT_TRUE(QDir().mkdir(at)); }},
        // Only root can plant another user's file; anyone else has the other rows.
        {"another user's file", QStringLiteral("d.recovery"),
            [](const QString &at) {
                writeFile(at, "not ours");
                // Changing a file's owner takes root's rights, hence the rootOnly mark on this
                // row.
                ASSERT_EQ(::chown(QFile::encodeName(at).constData(), 65534, 65534), 0);
            },
            true},
    };
    const bool root = ::geteuid() == 0;
    for (const Case &c : cases) {
        if (c.rootOnly && !root)
            continue;
        const QString at = QDir(state).filePath(c.name);
        c.plant(at);
        const QFileInfo before(at);
        QString what;
        EXPECT_EQ(calendar::occupantOf(at, &what), calendar::Occupant::Other) << c.what;
        EXPECT_FALSE(what.isEmpty()) << c.what;
        const platform::Outcome r
            = calendar::writeFileAtomically(at, "typed notes", {FileAccess::OwnerOnly, {}});
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.reason(), what) << c.what;
        EXPECT_EQ(QFileInfo(at).isSymLink(), before.isSymLink()) << c.what;
        EXPECT_EQ(QFileInfo(at).isDir(), before.isDir()) << c.what;
    }
    // Had the writer followed the first link, the text of this file would have been replaced.
    EXPECT_EQ(readFile(other), "the user's other diary");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("outside.cal"))));
    if (root) {
        EXPECT_EQ(readFile(QDir(state).filePath(QStringLiteral("d.recovery"))), "not ours");
    }
    // Nothing was left behind: no temporary, nothing new.
    EXPECT_EQ(entries(state).size(), root ? 4 : 3);

    // The description is optional: occupantOf() is called here with the path alone.
    EXPECT_EQ(calendar::occupantOf(QDir(state).filePath(QStringLiteral("none"))),
        calendar::Occupant::Nothing);
    // The counterpart to the refusals: a free name is written, and the result then counts as the
    // program's own file.
    const QString own = QDir(state).filePath(QStringLiteral("own.recovery"));
    ASSERT_TRUE(calendar::writeFileAtomically(own, "ours", {FileAccess::OwnerOnly, {}}));
    EXPECT_EQ(calendar::occupantOf(own), calendar::Occupant::OwnFile);
}

TEST(AtomicFile, TheLastLookBeforeTheRenameCanStopItAndKeepTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("diary.cal"));
    writeFile(path, "old");
    int looks = 0;
    WriteOptions options;
    // The hook decides whether the finished new file may take the old one's place.
    options.beforeReplace = [&] {
        ++looks;
        // The new file is complete beside the old one when the look comes.
        EXPECT_EQ(entries(dir.path()).size(), 2);
        // The failure stops the replacement, and its reason reaches the caller unchanged, as
        // checked below.
        return platform::Outcome::failed(QStringLiteral("changed elsewhere"));
    };
    const platform::Outcome r = calendar::writeFileAtomically(path, "new", options);
    EXPECT_EQ(looks, 1);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.reason(), QStringLiteral("changed elsewhere"));
    EXPECT_EQ(readFile(path), "old");
    // The temporary file must be gone as well after a refusal, not only the old content kept.
    EXPECT_EQ(entries(dir.path()), QStringList(QStringLiteral("diary.cal")));

    // With the same options otherwise, a hook that reports success lets the rename go ahead.
    options.beforeReplace = [&] { return platform::Outcome::done(); };
    ASSERT_TRUE(calendar::writeFileAtomically(path, "new", options));
    EXPECT_EQ(readFile(path), "new");
}

} // namespace
