// openFolder with an xdg-open of the test's making on PATH, and with none: the folder handed
// over, and the message that names the folder when no program opened it.
#include "mainwindow/folderopener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// PATH set to one folder for the test's time.
class PathOf
{
public:
    explicit PathOf(const QString &folder)
        : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder));
    }
    ~PathOf() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

// A folder whose name a file manager and a message box could take for markup or options.
QString folderIn(const QTemporaryDir &dir)
{
    const QString folder = dir.filePath(QStringLiteral("-back ups <b>"));
    QDir().mkpath(folder);
    return folder;
}

const char kNotOpened[] = "Not opened:\n\n%1";

// The message over the window once every launcher has ended, or null.
QMessageBox *messageAfterLaunch(QWidget &window)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChildren<QProcess *>().isEmpty(); }, 5000))
        << "the launcher did not end";
    return window.findChild<QMessageBox *>(QStringLiteral("folderNotOpenedMessage"));
}

void expectNamesTheFolder(QMessageBox *box, const QString &folder)
{
    ASSERT_NE(box, nullptr) << "no message";
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Program"));
    EXPECT_EQ(box->text(), QString::fromLatin1(kNotOpened).arg(QDir::toNativeSeparators(folder)));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse)
        << "the path is to be copied";
    box->close();
}

} // namespace

TEST(OpenFolder, XdgOpenGetsTheFolderAndItsFailureNamesTheFolder)
{
    struct Case
    {
        const char *name;
        const char *ending; // of the script, after it wrote down its argument
        bool told;
    };
    const Case cases[] = {
        {"a file manager took it", "exit 0\n", false},
        {"no program for folders", "echo 'xdg-open: no method available for opening' >&2\nexit 3\n",
            true},
        {"the launcher killed", "kill -9 $$\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile script(dir.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QByteArray("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.argument\"\n") + c.ending);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const PathOf path(dir.path());
        QWidget window;
        window.show();
        const QString folder = folderIn(dir);

        mainwindow::openFolder(
            &window, folder, QStringLiteral("Program"), QString::fromLatin1(kNotOpened));
        QMessageBox *box = messageAfterLaunch(window);
        QFile argument(script.fileName() + QStringLiteral(".argument"));
        ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
        EXPECT_EQ(QFile::decodeName(argument.readAll()), folder);
        if (c.told)
            expectNamesTheFolder(box, folder);
        else
            EXPECT_EQ(box, nullptr);
    }
}

// Takes the URLs that QDesktopServices would hand to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

TEST(OpenFolder, WithoutXdgOpenQtOpensItAndItsFailureNamesTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PathOf path(dir.path()); // no xdg-open there
    QWidget window;
    window.show();
    const QString folder = folderIn(dir);

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    mainwindow::openFolder(
        &window, folder, QStringLiteral("Program"), QString::fromLatin1(kNotOpened));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
    EXPECT_EQ(messageAfterLaunch(window), nullptr);

    // The offscreen platform has no way to open anything, as a desktop without one.
    mainwindow::openFolder(
        &window, folder, QStringLiteral("Program"), QString::fromLatin1(kNotOpened));
    expectNamesTheFolder(messageAfterLaunch(window), folder);
}

#include "test_folderopener.moc"
