// The print dialog under the offscreen platform: its controls, the pre-selection of the current
// printer, Cancel, the failure message when there is no printer to print on, and why opening
// the printer fails.
#include "app/translations.h"
#include "printing/printcommands.h"
#include "printing/printerchoice.h"
#include "printing/printmonthdialog.h"
#include "support/modaldriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>
#include <gtest/gtest.h>

using printing::PrintMonthDialog;
using testing_support::whenModal;

namespace {

class PrintDialog : public ::testing::Test
{
protected:
    // Replaces the commands together with their printer list, so the current printer has to be set
    // afterwards. Setting it first would lose it with the old list.
    void installed(const QStringList &names, const QString &current)
    {
        m_commands = printing::PrintCommands(printing::PrinterChoice(names));
        printers().setCurrentPrinterName(current);
    }
    printing::PrinterChoice &printers() { return m_commands.printers(); }

    // Finds a control by its object name, which makes these names part of what the dialog must
    // keep. A missing one is reported by name.
    template<class T> static T *child(QWidget *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }

    notes::NoteTable m_notes;
    printing::PrintCommands m_commands;
};

} // namespace

TEST_F(PrintDialog, OpensForTheSelectedMonthWithItsControls)
{
    installed({QStringLiteral("Office"), QStringLiteral("Home")}, QStringLiteral("Home"));
    // Set inside the callback and checked at the end; otherwise the test would pass without the
    // dialog ever having opened.
    bool seen = false;
    // Registered before the dialog is opened, since showPrintDialog() does not return while the
    // dialog is up. The callback has to close it, here with Cancel, for the test to go on.
    whenModal<PrintMonthDialog>([&](PrintMonthDialog *dialog) {
        seen = true;
        EXPECT_EQ(dialog->objectName(), u"printMonthDialog");
        EXPECT_EQ(dialog->windowTitle(), u"Print Calendar");
        EXPECT_EQ(dialog->selectedDate(), QDate(2002, 9, 22));
        EXPECT_EQ(child<QLabel>(dialog, "monthLabel")->text(), u"September 2002 ");
        EXPECT_EQ(child<QLabel>(dialog, "headingLabel")->text(), u"Print Calendar for");
        EXPECT_EQ(child<QLabel>(dialog, "printerLabel")->text(), u"Printer:");
        auto *combo = child<QComboBox>(dialog, "printerCombo");
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), u"Office");
        // The current printer is selected although it is second in the list, and the list keeps
        // the order it was given.
        EXPECT_EQ(combo->currentText(), u"Home");
        EXPECT_TRUE(child<QRadioButton>(dialog, "withNotesRadio")->isChecked());
        EXPECT_FALSE(child<QRadioButton>(dialog, "blankRadio")->isChecked());
        EXPECT_EQ(child<QPushButton>(dialog, "printButton")->text(), u"Print");
        child<QPushButton>(dialog, "cancelButton")->click();
    });
    m_commands.showPrintDialog(nullptr, QDate(2002, 9, 22), m_notes);
    EXPECT_TRUE(seen);
}

TEST_F(PrintDialog, PreselectsTheLastEntryNamedLikeTheCurrentPrinter)
{
    const struct
    {
        QStringList names;
        QString current;
        int selected;
    } cases[] = {
        {{"A", "B", "B", "C"}, "B", 2},
        {{"A", "B"}, "b", -1}, // exact, case-sensitive
        {{"A", "B"}, "Gone", -1},
        {{}, "", -1},
    };
    for (const auto &c : cases) {
        installed(c.names, c.current);
        // Built directly and not shown, because the selection is already made in the constructor.
        auto *dialog = new PrintMonthDialog(QDate(2010, 5, 5), m_notes, printers());
        EXPECT_EQ(child<QComboBox>(dialog, "printerCombo")->currentIndex(), c.selected)
            << c.current.toStdString();
        // Loading the list leaves the current printer as it was.
        EXPECT_EQ(printers().currentPrinterName(), c.current);
        delete dialog;
    }
    // The way back from a chosen name to a printer takes the first match, unlike the pre-selection
    // above: "B" among A, B, B gives 1, not 2.
    EXPECT_EQ(printing::printerForChoice({"A", "B", "B"}, "B"), 1);
    EXPECT_EQ(printing::printerForChoice({"A", "B"}, "C"), -1);
}

TEST_F(PrintDialog, WithoutASystemDefaultTheFirstInstalledPrinterIsCurrent)
{
    const struct
    {
        QStringList names;
        QString systemDefault;
        QString current;
        int selected;
    } cases[] = {
        {{"Office", "Home"}, "", "Office", 0},
        {{"Office", "Home"}, "Home", "Home", 1},
        {{}, "", "", -1},
    };
    for (const auto &c : cases) {
        // installed() is not used here, as it sets the current printer itself and would hide which
        // one the list starts with. In the second case the system default "Home" comes before the
        // first entry, so index 1 is selected.
        m_commands = printing::PrintCommands(printing::PrinterChoice(c.names, c.systemDefault));
        EXPECT_EQ(printers().currentPrinterName(), c.current) << c.systemDefault.toStdString();
        auto *dialog = new PrintMonthDialog(QDate(2010, 5, 5), m_notes, printers());
        EXPECT_EQ(child<QComboBox>(dialog, "printerCombo")->currentIndex(), c.selected)
            << c.systemDefault.toStdString();
        delete dialog;
    }
}

TEST_F(PrintDialog, ChoosingAPrinterLastsBeyondCancel)
{
    installed({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, QStringLiteral("A"));
    // A QPointer turns null when its object is destroyed, so it can be tested after the dialog is
    // gone, where a plain pointer would dangle.
    QPointer<PrintMonthDialog> opened;
    whenModal<PrintMonthDialog>([&](PrintMonthDialog *dialog) {
        opened = dialog;
        // Changing the entry makes that printer current at once, before any button is pressed.
        // Cancel therefore ends the dialog but does not take the choice back.
        child<QComboBox>(dialog, "printerCombo")->setCurrentIndex(2);
        EXPECT_EQ(printers().currentPrinterName(), u"C");
        child<QPushButton>(dialog, "cancelButton")->click();
    });
    m_commands.showPrintDialog(nullptr, QDate(2010, 5, 5), m_notes);
    EXPECT_TRUE(opened.isNull()) << "the dialog is deleted when it closes";
    EXPECT_EQ(printers().currentPrinterName(), u"C");
    // Cancel is not a failure, so no message box may be left showing.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMessageBox *>(w) && w->isVisible());

    // The next opening pre-selects it.
    auto *dialog = new PrintMonthDialog(QDate(2010, 5, 5), m_notes, printers());
    EXPECT_EQ(child<QComboBox>(dialog, "printerCombo")->currentText(), u"C");
    delete dialog;
}

TEST_F(PrintDialog, NoPrinterOrAnUnreachableOneGivesTheFailureMessageWithItsReason)
{
    const struct
    {
        QStringList names;
        QString current;
        // The reason as the message shows it, as a sentence with a capital and a full stop. The
        // outcome of openCurrentPrinter() carries the same words without either, as the
        // PrinterChoice test below expects.
        const char16_t *reason;
    } cases[] = {
        {{}, {}, u"No printer is installed."},
        {{QStringLiteral("No such queue 7f3c")}, QStringLiteral("No such queue 7f3c"),
            u"The printer “No such queue 7f3c” cannot be reached."},
    };
    for (const auto &[names, current, reason] : cases) {
        installed(names, current);
        bool messageSeen = false;
        QPointer<PrintMonthDialog> opened;
        whenModal<PrintMonthDialog>([&](PrintMonthDialog *dialog) {
            opened = dialog;
            // The handler for the message must be in place before Print is clicked, because the
            // message opens during that click and holds it until OK is pressed. The print dialog
            // is still open then and is passed along, so that the two are told apart.
            whenModal<QMessageBox>(
                [&](QMessageBox *box) {
                    messageSeen = true;
                    EXPECT_EQ(box->windowTitle(), u"Printer Error");
                    EXPECT_EQ(box->text(),
                        QStringLiteral("An error occurred while printing!  Cannot continue!\n\n")
                            + QString::fromUtf16(reason));
                    EXPECT_EQ(box->icon(), QMessageBox::Warning);
                    // An override cursor applies to the whole application. It must be gone while
                    // the message waits for an answer, and still be gone after the dialog has
                    // closed.
                    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
                    box->button(QMessageBox::Ok)->click();
                },
                {.besides = dialog});
            child<QPushButton>(dialog, "printButton")->click();
        });
        m_commands.showPrintDialog(nullptr, QDate(2002, 9, 22), m_notes);
        EXPECT_TRUE(messageSeen) << current.toStdString();
        EXPECT_TRUE(opened.isNull()) << "the dialog closes after the message";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST(PrinterChoice, OpeningFailsWithItsReasonAndLeavesThePrinterAsItWas)
{
    // The second case relies on no printer of that name being present where the test runs.
    struct Case
    {
        QStringList installed;
        const char16_t *reason;
    };
    for (const Case &c : {Case{{}, u"no printer is installed"},
             Case{{QStringLiteral("No such queue 7f3c")},
                 u"the printer “No such queue 7f3c” cannot be reached"}}) {
        QPrinter printer;
        // Noted before the attempt, since a failed opening must not leave the printer with another
        // name.
        const QString before = printer.printerName();
        // No current printer is set here, so the list's own starting choice is used, its first
        // entry.
        const platform::Outcome opened
            = printing::PrinterChoice(c.installed).openCurrentPrinter(printer);
        EXPECT_FALSE(opened);
        EXPECT_EQ(opened.reason(), c.reason);
        EXPECT_EQ(printer.printerName(), before);
    }
}

// The fixed layout holds its texts whole in English and in German, whose are longer: the
// printer's label inside its box, each choice's text short of the buttons beside it.
TEST_F(PrintDialog, EveryTextFitsItsControlInEnglishAndGerman)
{
    // English has to come first: the translators installed for German stay active until the end of
    // the test. The dialog is built anew in each round so that it takes its texts in the language
    // then in force.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        if (german) {
            ASSERT_TRUE(
                app::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
        }
        PrintMonthDialog dialog(QDate(2002, 9, 22), m_notes, printers());
        auto *label = child<QLabel>(&dialog, "printerLabel");
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
        for (const char *name : {"withNotesRadio", "blankRadio"}) {
            auto *choice = child<QRadioButton>(&dialog, name);
            // The room a choice needs is more than its text: the round indicator and the gap after
            // it come out of the same width.
            const int needed = choice->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                + choice->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                + choice->fontMetrics().horizontalAdvance(choice->text());
            EXPECT_LE(needed, choice->width()) << choice->text().toStdString();
        }
    }
    // The translators belong to the application and would outlive this test, leaving German texts
    // to later tests that compare English ones. Each is removed before it is deleted, and the
    // default locale is set to C for the same reason.
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(QLocale::c());
}
