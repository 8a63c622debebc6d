// The About window's link: only the link label opens the maker's page, the one it shows.
#include "about/aboutdialog.h"
#include "about/maker.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Clicks labels in a shown About window and watches which addresses it asks to open. SetUp() hands
// the window an opener that appends to a list instead of launching anything, so a test clicks and
// then reads the list. Googletest builds a new fixture object for each test, so each one starts
// with its own window and an empty list.
class AboutLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = new about::AboutDialog;
        window->setUrlOpener([this](const QUrl &url) { opened.push_back(url); });
        // The fixture owns the window. If a click closed it while delete-on-close was set,
        // isVisible() in the tests and the delete in TearDown() would use a dangling pointer.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
    }
    void TearDown() override { delete window; }
    QLabel *label(const char *name) const
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name));
    }

    about::AboutDialog *window = nullptr;
    std::vector<QUrl> opened;
};

TEST_F(AboutLink, ClickOnTheLinkOpensTheAddressItShowsAndTheWindowStaysOpen)
{
    QLabel *link = label("websiteLink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QString::fromLatin1(about::kMakerWebAddress));
    EXPECT_EQ(link->cursor().shape(), Qt::UpArrowCursor);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(link->text()));
    EXPECT_TRUE(opened[0].isValid());
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
    EXPECT_TRUE(window->isVisible());

    // The blue rule runs across the bottom of the link; a click there still reaches the link.
    QWidget *rule = window->findChild<QWidget *>(QStringLiteral("websiteUnderline"));
    ASSERT_NE(rule, nullptr);
    const QPoint onRule(link->geometry().center().x(), rule->geometry().center().y());
    ASSERT_TRUE(link->geometry().contains(onRule));
    // mouseClick() delivers straight to the widget it is given, whatever lies on top, so only
    // childAt() shows that a real click on the rule would land on the link.
    EXPECT_EQ(window->childAt(onRule), link);
    QTest::mouseClick(link, Qt::LeftButton, {}, link->mapFromParent(onRule));
    // The count includes the first click above.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(AboutLink, ClicksOnTheOtherLabelsAndTheLogoDoNothing)
{
    for (const char *name :
        {"developedByLabel", "makerNameLabel", "makerLogo", "logoDendra", "versionLabel"}) {
        SCOPED_TRACE(name);
        QLabel *other = label(name);
        ASSERT_NE(other, nullptr);
        QTest::mouseClick(other, Qt::LeftButton);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(AboutLink, MakerLogoIsShown)
{
    QLabel *logo = label("makerLogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());
    EXPECT_TRUE(logo->hasScaledContents());
}

} // namespace
