// dendra tags: every tag with its number of days, the most used first, as lines or as JSON;
// and dendra find with one tag: the days that hold that tag, with the tagged line.
#include "dendrarun.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace cli_tests;

namespace {

QByteArray taggedDiary()
{
    return "\r\n\r\n\r\n\r\n\r\n"
           "<b>>\r\nSep 20, 2001\r\nslept badly\r\n#Migr\xc3\xa4ne since noon\r\n"
           "<b>>\r\nSep 21, 2002\r\n#migrane again, #work late #fff\r\n"
           "<b>>\r\nSep 22, 2002\r\n#Work and #MIGRANE\r\n"
           "<b>>\r\nSep 23, 2002\r\n#books #work #42\r\n";
}

TEST(DendraTags, ListsEachTagWithItsDaysMostUsedFirst)
{
    DendraHome home;
    home.write(taggedDiary());
    const Ran lines = home.run({"tags"});
    EXPECT_EQ(lines.status, 0) << lines.err.toStdString();
    EXPECT_EQ(lines.out, QStringLiteral("#Migräne\t3\n#work\t3\n#books\t1\n"));

    const Ran json = home.run({"tags", "--json"});
    EXPECT_EQ(json.status, 0) << json.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).object(),
        (QJsonObject{{"#Migräne", 3}, {"#work", 3}, {"#books", 1}}));

    const Ran wrong = home.run({"tags", "extra"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.startsWith(u"dendra: ")) << wrong.err.toStdString();
    EXPECT_EQ(home.read(), taggedDiary());

    DendraHome empty;
    const Ran none = empty.run({"tags"});
    EXPECT_EQ(none.status, 0);
    EXPECT_TRUE(none.out.isEmpty());
}

TEST(DendraTags, FindOfATagListsTheDaysThatHoldItWithTheTaggedLine)
{
    DendraHome home;
    home.write(taggedDiary() + "<b>>\r\nOct 1, 2002\r\n#migranes and x#migrane\r\n");
    const Ran tagged = home.run({"find", "#MIGRANE"});
    EXPECT_EQ(tagged.status, 0) << tagged.err.toStdString();
    EXPECT_EQ(tagged.out,
        QStringLiteral("2001-09-20  #Migräne since noon\n2002-09-21  #migrane again, #work late "
                       "#fff\n2002-09-22  #Work and #MIGRANE\n"));
    // Words that are no tag are found as the Find pane finds them.
    EXPECT_EQ(home.run({"find", "#fff"}).out,
        QStringLiteral("2002-09-21  #migrane again, #work late #fff\n"));
    EXPECT_EQ(home.run({"find", "#nothing"}).status, 1);
}

} // namespace
