// dendra sync against a folder: --folder sets it and writes the diary out, a file changed in
// the folder comes in and is saved, --off forgets the folder.
#include "dendrarun.h"

#include <QDir>
#include <QFile>

using namespace cli_tests;

namespace {

// The day's file, found by its date (its name comes from the diary's id).
QString fileOfDay(const QString &folder, const QByteArray &date)
{
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.ics")})) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("DTSTART;VALUE=DATE:" + date))
            return file.fileName();
    }
    return {};
}

} // namespace

TEST(SyncCommand, SetsTheFolderSyncsAndForgetsIt)
{
    DendraHome home;
    home.write(fixtureDiary());
    const QString folder = home.path(QStringLiteral("Sync"));

    const Ran none = home.run({"sync"});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.err.contains("no sync folder")) << none.err.toStdString();

    const Ran first = home.run({"sync", "--folder", folder});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, "In: 0 days changed on another device\nOut: 7 files written, 0 removed\n");
    const QString market = fileOfDay(folder, "20020921");
    ASSERT_FALSE(market.isEmpty());

    // Another device's change, as a sync tool writes it: the file replaced.
    QFile file(market);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray changed = file.readAll().replace("Market", "Farmers' market");
    file.close();
    ASSERT_TRUE(QFile::remove(market));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(changed);
    file.close();

    const Ran again = home.run({"sync"});
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(again.out,
        "In: 1 day changed on another device (2002-09-21)\nOut: 0 files written, 0 removed\n");
    EXPECT_TRUE(home.read().contains("Sep 21, 2002\r\nFarmers' market\r\n"));
    EXPECT_EQ(home.run({"sync"}).out,
        "In: 0 days changed on another device\nOut: 0 files written, 0 removed\n");

    EXPECT_EQ(home.run({"sync", "--off", "--folder", folder}).status, 2);
    const Ran off = home.run({"sync", "--off"});
    EXPECT_EQ(off.status, 0);
    EXPECT_EQ(home.run({"sync"}).status, 1) << "the folder is forgotten";
}
