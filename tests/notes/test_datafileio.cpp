// The data file on disk: loading and the choice of path.
#include "notes/datafile.h"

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

// The ASSERT macros leave only this helper: when the file can't be opened or written, the failure
// is recorded but the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(LoadDataFile, StatusByWhatIsAtThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.cal"));
    const QString nul = dir.filePath(QStringLiteral("binary.cal"));
    writeFile(good, "1\r\n2\r\n");
    // The length is given because a QByteArray made from the literal alone would end at the NUL.
    // The six bytes are 1, CR, LF, NUL, CR and LF.
    writeFile(nul, QByteArray("1\r\n\0\r\n", 6));

    const notes::LoadResult loaded = notes::loadDataFile(good);
    EXPECT_EQ(loaded.status, notes::LoadStatus::Loaded);
    EXPECT_EQ(loaded.bytes, QByteArray("1\r\n2\r\n"));

    // The second name leads through a regular file as if it were a folder. The system reports that
    // with another error than an absent name, but both must come back as Missing, with no error
    // text.
    for (const QString &name : {QStringLiteral("none"), QStringLiteral("good.cal/diary.cal")}) {
        const notes::LoadResult missing = notes::loadDataFile(dir.filePath(name));
        EXPECT_EQ(missing.status, notes::LoadStatus::Missing) << name.toStdString();
        EXPECT_TRUE(missing.error.isEmpty()) << name.toStdString();
    }

    // Only a regular file is read: opening a FIFO would wait for a writer and a device such
    // as /dev/zero never ends.
    const QString fifo = dir.filePath(QStringLiteral("fifo.cal"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QStringList unreadable{nul, dir.path(), fifo};
    // Devices are tried only where they exist: an absent path would give Missing and fail the loop
    // below.
    for (const char *device : {"/dev/zero", "/dev/urandom"})
        if (QFileInfo::exists(QLatin1String(device)))
            unreadable << QLatin1String(device);
    for (const QString &path : unreadable) {
        const notes::LoadResult r = notes::loadDataFile(path);
        EXPECT_EQ(r.status, notes::LoadStatus::Unreadable) << path.toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << path.toStdString();
        // The messages that show the reason end it with their own full stop.
        EXPECT_FALSE(r.error.endsWith(u'.')) << r.error.toStdString();
        EXPECT_TRUE(r.bytes.isEmpty()) << path.toStdString();
    }
}

TEST(LoadDataFile, PathTheSystemRefusesIsUnreadableWithItsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A symbolic link whose target folder is gone (an unmounted disk): the file behind it is
    // not simply missing, and the start must say so rather than show an empty calendar.
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), link));
    const struct
    {
        // The first path is too long as a whole: with a PATH_MAX of 4096, "a/" comes 2049 times,
        // which is 4098 characters already. The second is short enough, but its last name of 300
        // characters exceeds the usual limit of 255 bytes for one name.
        QString path;
        // The errno value whose system text must open the message; what follows that text is left
        // free. ENOENT is also what a plainly absent file gives, so the error number alone can't
        // tell the link cases from Missing.
        int error;
    } cases[] = {
        {QStringLiteral("a/").repeated(PATH_MAX / 2 + 1) + QStringLiteral("diary.cal"),
            ENAMETOOLONG},
        {dir.filePath(QString(300, u'n')), ENAMETOOLONG},
        {link + QStringLiteral("/diary.cal"), ENOENT},
        {link, ENOENT},
    };
    for (const auto &c : cases) {
        const notes::LoadResult r = notes::loadDataFile(c.path);
        EXPECT_EQ(r.status, notes::LoadStatus::Unreadable) << c.path.toStdString();
        EXPECT_TRUE(r.error.startsWith(qt_error_string(c.error))) << r.error.toStdString();
    }
    // A folder on the way that does not exist is a missing file, which the save creates.
    EXPECT_EQ(notes::loadDataFile(dir.filePath(QStringLiteral("none/diary.cal"))).status,
        notes::LoadStatus::Missing);
}

// A byte outside valid UTF-8 becomes the lone low surrogate U+DC00 plus its value, so E9 turns
// into U+DCE9. Valid UTF-8 never decodes to a lone surrogate, which keeps the way back
// unambiguous. ED A0 80 has the shape of an encoded surrogate, which UTF-8 forbids, and so gives
// three units rather than one.
TEST(FileName, EveryByteStringComesBackAsItWas)
{
    const struct
    {
        QByteArray native;
        QString name;
    } cases[] = {
        {"diary.cal", QStringLiteral("diary.cal")},
        {"Zo\xC3\xAB \xE6\x97\xA5 \xF0\x9F\x98\x80", QStringLiteral("Zoë 日 😀")},
        // Bytes that are no part of valid UTF-8 each stand for themselves.
        {"caf\xE9.cal", QStringLiteral("caf\xDCE9.cal")},
        {"\xC3", QStringLiteral("\xDCC3")},
        {"\xED\xA0\x80", QStringLiteral("\xDCED\xDCA0\xDC80")},
        {"\xFF\xC3\xA9", QStringLiteral("\xDCFFé")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(notes::decodeFileName(c.native), c.name) << c.native.toHex().constData();
        EXPECT_EQ(notes::encodeFileName(c.name), c.native) << c.native.toHex().constData();
    }
    std::mt19937 random(249);
    for (int i = 0; i < 5000; ++i) {
        QByteArray bytes;
        // Names have 0 to 7 bytes, each from 1 to 255: a NUL can't be part of a file name, and the
        // empty name must survive as well.
        for (int n = int(random() % 8); n > 0; --n)
            bytes += char(1 + random() % 255);
        ASSERT_EQ(notes::encodeFileName(notes::decodeFileName(bytes)), bytes)
            << bytes.toHex().constData();
    }
}

TEST(LoadDataFile, FileWithoutReadPermissionIsUnreadable)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads a file whatever its permission bits";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("locked.cal"));
    writeFile(path, "x\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const notes::LoadResult r = notes::loadDataFile(path);
    EXPECT_EQ(r.status, notes::LoadStatus::Unreadable);
    EXPECT_FALSE(r.error.isEmpty());
}

// The cases ask for the arguments joined by single spaces first and a pair of quotes around the
// whole taken off after that, so "my and notes.cal" give my notes.cal. When nothing is left, the
// default path stands in. A lone quote is no pair, and a text that doesn't start with a quote
// keeps those it has.
TEST(DataFilePath, ArgumentTextOrTheDefault)
{
    const QString fallback = notes::defaultDataFilePath();
    const struct
    {
        QStringList arguments;
        QString path;
    } cases[] = {
        {{}, fallback},
        {{QString()}, fallback},
        {{QStringLiteral("\"\"")}, fallback},
        {{QStringLiteral("notes.cal")}, QStringLiteral("notes.cal")},
        {{QStringLiteral("my"), QStringLiteral("notes.cal")}, QStringLiteral("my notes.cal")},
        {{QStringLiteral("\"C:\\My Files\\cal.cal\"")}, QStringLiteral("C:\\My Files\\cal.cal")},
        {{QStringLiteral("\"my"), QStringLiteral("notes.cal\"")}, QStringLiteral("my notes.cal")},
        {{QStringLiteral("\"")}, QStringLiteral("\"")},
        {{QStringLiteral("a\"b\"")}, QStringLiteral("a\"b\"")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(notes::dataFilePathFromArguments(c.arguments), c.path)
            << c.arguments.join(u'|').toStdString();
}

TEST(DataFilePath, DefaultIsTheDataFileInAnAbsoluteFolder)
{
    const QFileInfo info(notes::defaultDataFilePath());
    EXPECT_EQ(info.fileName(), QStringLiteral("DendraCal2.cal"));
#ifdef Q_OS_WIN
    EXPECT_EQ(info.filePath(), QStringLiteral("C:/DendraCal2.cal"));
#else
    // An absolute path names the same file whatever the working folder is; which folder it is
    // stays open here.
    EXPECT_TRUE(info.isAbsolute());
#endif
}
