// The program in German: the menus, the title and the closing question, with Qt's own buttons,
// follow the translation, and the data file that it writes is the one written in English.
#include "app/translations.h"
#include "events/eventpreview.h"
#include "find/gotodatedialog.h"
#include "grid/monthgrid.h"
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "support/modaldriver.h"
#include "support/showntitle.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

using testing_support::onNextModal;

namespace {

// A data file with notes, marks and the To Do list, in a folder of its own.
QString writeFixture(const QTemporaryDir &dir, const char *name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // Four numbers and the To Do text come first; then each note follows a "<b>>" line and a line
    // with its date, whose month is in English. September 22, the day the tests start on, has no
    // note.
    f.write("1500\r\n1200\r\n6870\r\n2280\r\nBuy milk\r\n<b>>\r\nSep 21, 2002\r\nMarket !!\r\n"
            "<b>>\r\nSep 23, 2002\r\nMeeting at 9\r\n!!!\r\n<b>>\r\nDec 31, 2038\r\nLast day\r\n");
    return path;
}

// Each test chooses its language by installing translations, or none, before it builds its window.
// The translation and the default locale belong to the whole process, so TearDown has to undo
// both.
class German : public testing_support::WindowOnDataFile
{
protected:
    void TearDown() override
    {
        // The translators are found as children of the application. findChildren() returns a list
        // of its own, so deleting them during the loop does not disturb it.
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        // The tests read the language back through QLocale(), the default locale, which would
        // otherwise stay German for the tests after this one.
        QLocale::setDefault(QLocale::c());
        WindowOnDataFile::TearDown();
    }

    // Opens the data file with the week of the language spoken and saves it; the file's bytes
    // after.
    QByteArray savedBytes(const QString &path)
    {
        MainWindow window({path}, app::firstDayOfWeekOnScreen(QLocale()));
        window.findChild<QWidget *>(QStringLiteral("monthGrid"))->setFocus();
        window.save();
        // Read while the window is still open, so these are the bytes that save() wrote and not
        // those of a later closing.
        return testing_support::readFile(path);
    }
};

QStringList menuTitles(const MainWindow &window)
{
    QStringList titles;
    for (const QAction *action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

// The items of each menu (and the menus of the bar) whose access key another item of the same
// menu has already: with two, the key only moves between them and opens neither.
QStringList accessKeyClashes(const MainWindow &window)
{
    QStringList clashes;
    // Notes the first item to use each key and reports later ones against it. "&Export..." takes e
    // and "E&xit" takes x, so these two do not clash.
    const auto check = [&clashes](const QList<QAction *> &items) {
        QHash<QChar, QString> taken;
        for (const QAction *item : items) {
            const QString text = item->text();
            const qsizetype amp = text.indexOf(u'&');
            // Separators and other items without a marked letter have no key and so cannot clash;
            // an ampersand at the very end marks no letter.
            if (amp < 0 || amp + 1 >= text.size())
                continue;
            // Access keys ignore case, so "&E" and "&e" count as the same key.
            const QChar key = text[amp + 1].toLower();
            if (taken.contains(key))
                clashes << taken[key] + QStringLiteral(" / ") + text;
            else
                taken.insert(key, text);
        }
    };
    // Every call starts with an empty table: the bar is one group and each menu another, and the
    // same letter may serve in several of them.
    check(window.menuBar()->actions());
    for (const QAction *title : window.menuBar()->actions())
        if (title->menu())
            check(title->menu()->actions());
    return clashes;
}

} // namespace

TEST_F(German, EveryMenuItemHasAnAccessKeyOfItsOwnInEitherLanguage)
{
    {
        // The inner block ends the English window before the translation is installed and before
        // the same data file is written again for the German one.
        MainWindow english({writeFixture(dir, "DendraCal2.cal")});
        EXPECT_EQ(accessKeyClashes(english).join(u';').toStdString(), "");
    }
    ASSERT_TRUE(app::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
    MainWindow german({writeFixture(dir, "DendraCal2.cal")});
    EXPECT_EQ(accessKeyClashes(german).join(u';').toStdString(), "");
}

TEST_F(German, MenusTitleAndClosingQuestionAreGerman)
{
    ASSERT_TRUE(app::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
    // Built after the translation is in place, so that its texts are German from the start and
    // QLocale() already gives the German week.
    MainWindow window(
        {writeFixture(dir, "DendraCal2.cal")}, app::firstDayOfWeekOnScreen(QLocale()));
    EXPECT_EQ(menuTitles(window),
        (QStringList{QStringLiteral("&Kalender"), QStringLiteral("&Bearbeiten"),
            QStringLiteral("&Gehe zu"), QStringLiteral("&Hilfe")}));
    EXPECT_EQ(testing_support::shownTitle(window), QStringLiteral("Sonntag, 22. September 2002"));
    EXPECT_EQ(window.findChild<grid::MonthGrid *>(QStringLiteral("monthGrid"))->firstDayOfWeek(),
        Qt::Monday);

    QString question;
    QStringList buttons;
    // Queued before close(), which does not return until its question has been answered.
    onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        question = box->text();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        // The button is found by its role and not by its text, since its text is one of the things
        // under test. The texts are gathered first, because the click ends the box.
        box->button(QMessageBox::No)->click();
    });
    // Answering No lets the window close without saving, so close() reports success.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(question, QStringLiteral("Möchten Sie die Änderungen an Dendra Calendar SPEICHERN?"));
    // The order of the buttons in a message box depends on the platform's style, so the texts are
    // sorted before they are compared.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
}

TEST_F(German, TheDataFileIsWrittenAsInEnglishWhateverTheWeeksFirstDay)
{
    // The English file has to be saved first, since the installation below changes the language
    // for everything after it. Both files start with the same bytes.
    const QByteArray english = savedBytes(writeFixture(dir, "english.cal"));
    // Two empty results would be equal too, and the comparison below would then prove nothing.
    ASSERT_FALSE(english.isEmpty());
    ASSERT_TRUE(app::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
    const QByteArray german = savedBytes(writeFixture(dir, "german.cal"));
    EXPECT_EQ(german, english);
    // The date must stand as a whole line between two line ends, with the English month and order,
    // although the German window shows its dates differently.
    EXPECT_TRUE(german.contains("\r\nSep 23, 2002\r\n"));
}

TEST_F(German, NoTranslationLeavesTheProgramEnglish)
{
    // A language for which there is no translation: the call returns false and the texts stay
    // English.
    EXPECT_FALSE(app::installTranslations(*qApp, QLocale(QLocale::Swahili, QLocale::Kenya)));
    MainWindow window({writeFixture(dir, "DendraCal2.cal")});
    EXPECT_EQ(testing_support::shownTitle(window), QStringLiteral("Sunday, September 22, 2002"));
    EXPECT_EQ(menuTitles(window).value(0), QStringLiteral("&Calendar"));
    // The week begins on Sunday here, against Monday in the German tests.
    EXPECT_EQ(app::firstDayOfWeekOnScreen(QLocale()), Qt::Sunday);
}

TEST_F(German, GoToDateSpeaksAndReadsTheLanguagesDates)
{
    ASSERT_TRUE(app::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
    find::GoToDateDialog dialog(QDate(2002, 9, 22));
    dialog.show();
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("goToDateField"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("22. September 2002"));
    EXPECT_EQ(field->toolTip(),
        QStringLiteral("2002-09-22, 22. September 2002, 22. Sept. 2002 oder 22.09.02"));

    // Selects the date that is already there, so that the typed text replaces it instead of being
    // added to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("morgen"));
    QTest::keyClick(field, Qt::Key_Return);
    auto *error = dialog.findChild<QLabel *>(QStringLiteral("goToDateError"));
    ASSERT_NE(error, nullptr);
    // The message quotes the entry in German quotation marks and names three of the tooltip's four
    // forms. The dialog stays open after it, and the next entry goes into the same field.
    EXPECT_EQ(error->text(),
        QStringLiteral("„morgen“ ist kein Datum. Geben Sie es als 2002-09-22, 22. September 2002 "
                       "oder 22.09.02 ein."));

    field->selectAll();
    // "Mai" is the German name of the month, so the entry is accepted only if the field reads
    // German dates; it gives May 1, 2003.
    QTest::keyClicks(field, QStringLiteral("1. Mai 2003"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenDate(), QDate(2003, 5, 1));
}

TEST_F(German, AnnualEventPreviewSpeaksGerman)
{
    ASSERT_TRUE(app::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
    // One day and several days, because German changes both nouns: "Notiz" and "Tag" become
    // "Notizen" and "Tagen". November 24, 2002 is the fourth Sunday of its month, and the yearly
    // event made from it falls on 51 days.
    const struct
    {
        std::vector<QDate> days;
        const char *summary;
    } cases[] = {
        {{QDate(2002, 11, 24)}, "Kommt vor die Notiz von 1 Tag:"},
        {events::addedEventDays(events::EventKind::FourthWeekday, QDate(2002, 11, 24)),
            "Kommt vor die Notizen von 51 Tagen:"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(events::addPreviewText(c.days).summary, QString::fromUtf8(c.summary));
}

// The Go to Date calendar's weeks start on Monday, as the German grid's do.
TEST_F(German, GoToDateCalendarStartsTheWeekOnMonday)
{
    ASSERT_TRUE(app::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
    MainWindow window(
        {writeFixture(dir, "DendraCal2.cal")}, app::firstDayOfWeekOnScreen(QLocale()));
    // Starts with the wrong answer, so the test also fails if the dialog never appears.
    Qt::DayOfWeek first = Qt::Sunday;
    onNextModal([&](QWidget *dialog) {
        first = dialog->findChild<QCalendarWidget *>(QStringLiteral("goToDateCalendar"))
                    ->firstDayOfWeek();
        // Escape ends the dialog and lets trigger() return; the calendar is read before that,
        // while it surely exists.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window.findChild<QAction *>(QStringLiteral("goDateAction"))->trigger();
    EXPECT_EQ(first, Qt::Monday);
}
