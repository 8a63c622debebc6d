// The print dialog under the offscreen platform: its controls, the pre-selection of the current
// printer, Cancel, and the failure message when there is no printer to print on.
#include "modal.h"
#include "printing/currentprinter.h"
#include "printing/frmprint.h"
#include "printing/printcommands.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using printing::frmPrint;

namespace {

class PrintDialog : public ::testing::Test
{
protected:
    // The installed printers set by a test outlive the fixture, so they are withdrawn here and do
    // not reach the next test. The current printer name is not reset; each test sets its own
    // through installed().
    ~PrintDialog() override { printing::setInstalledPrinterNames(std::nullopt); }

    void installed(const QStringList &names, const QString &current)
    {
        printing::setInstalledPrinterNames(names);
        printing::setCurrentPrinterName(current);
    }

    template<class T> static T *child(QWidget *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        // A child that is not found is reported under its object name.
        EXPECT_TRUE(w) << name;
        return w;
    }

    notes::NoteTable m_notes;
};

} // namespace

TEST_F(PrintDialog, OpensForTheSelectedMonthWithTheDesignedControls)
{
    installed({QStringLiteral("Office"), QStringLiteral("Home")}, QStringLiteral("Home"));
    bool seen = false;
    // The action has to be registered before showPrintDialog(), which returns only after the
    // dialog has closed; the action runs from the dialog's own event loop in between. The captured
    // locals are still alive then.
    whenModal<frmPrint>([&](frmPrint *dialog) {
        seen = true;
        EXPECT_EQ(dialog->objectName(), u"frmPrint");
        EXPECT_EQ(dialog->windowTitle(), u"Print Calendar");
        // The tag keeps the whole date as it was passed in, while the label shows only the month
        // and year, with a space at the end.
        EXPECT_EQ(dialog->tag(), u"September 22, 2002");
        EXPECT_EQ(child<QLabel>(dialog, "Label1_0")->text(), u"September 2002 ");
        EXPECT_EQ(child<QLabel>(dialog, "Label1_3")->text(), u"Print Calendar for");
        EXPECT_EQ(child<QLabel>(dialog, "Label1_1")->text(), u"Printer:");
        auto *combo = child<QComboBox>(dialog, "Combo1");
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), u"Office");
        EXPECT_EQ(combo->currentText(), u"Home");
        EXPECT_TRUE(child<QRadioButton>(dialog, "Option1_0")->isChecked());
        EXPECT_FALSE(child<QRadioButton>(dialog, "Option1_1")->isChecked());
        EXPECT_EQ(child<QPushButton>(dialog, "Command1")->text(), u"Print");
        // Closes the dialog; without it showPrintDialog() would keep waiting.
        child<QPushButton>(dialog, "Command2")->click();
    });
    printing::showPrintDialog(nullptr, QStringLiteral("September 22, 2002"), m_notes);
    // The checks above stand inside the action, so this one proves that they ran at all.
    EXPECT_TRUE(seen);
}

TEST_F(PrintDialog, PreselectsTheLastEntryNamedLikeTheCurrentPrinter)
{
    // With "A", "B", "B", "C" and current printer "B", entries 1 and 2 both match and the later
    // one, 2, is selected. An index of -1 means that no entry is selected.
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
        // The dialog is never shown here, so the list and its selection must be ready once the
        // constructor returns.
        auto *dialog = new frmPrint(nullptr, QStringLiteral("May 5, 2010"), m_notes);
        EXPECT_EQ(child<QComboBox>(dialog, "Combo1")->currentIndex(), c.selected)
            << c.current.toStdString();
        // Loading the list leaves the current printer as it was.
        EXPECT_EQ(printing::currentPrinterName(), c.current);
        // A dialog that was never opened does not delete itself on closing, so the test deletes
        // it.
        delete dialog;
    }
    // This lookup takes the first of two equal names, 1 and not 2, unlike the pre-selection above,
    // which takes the last.
    EXPECT_EQ(printing::printerForChoice({"A", "B", "B"}, "B"), 1);
    EXPECT_EQ(printing::printerForChoice({"A", "B"}, "C"), -1);
}

TEST_F(PrintDialog, ChoosingAPrinterLastsBeyondCancel)
{
    installed({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, QStringLiteral("A"));
    // QPointer turns null when the dialog is destroyed, which makes the deletion visible after the
    // call.
    QPointer<frmPrint> opened;
    whenModal<frmPrint>([&](frmPrint *dialog) {
        opened = dialog;
        child<QComboBox>(dialog, "Combo1")->setCurrentIndex(2);
        // Choosing an entry changes the current printer at once, without waiting for Print, which
        // is why Cancel does not take it back.
        EXPECT_EQ(printing::currentPrinterName(), u"C");
        child<QPushButton>(dialog, "Command2")->click();
    });
    printing::showPrintDialog(nullptr, QStringLiteral("May 5, 2010"), m_notes);
    EXPECT_TRUE(opened.isNull()) << "the dialog is deleted when it closes";
    EXPECT_EQ(printing::currentPrinterName(), u"C");
    // Cancel must not leave a failure message open.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMessageBox *>(w) && w->isVisible());

    // The next opening pre-selects it.
    auto *dialog = new frmPrint(nullptr, QStringLiteral("May 5, 2010"), m_notes);
    EXPECT_EQ(child<QComboBox>(dialog, "Combo1")->currentText(), u"C");
    delete dialog;
}

TEST_F(PrintDialog, NoPrinterOrAnUnreachableOneGivesTheFailureMessage)
{
    // Two ways to fail, with one and the same message: no printer at all, and a printer that is
    // listed and current but has no queue behind it.
    for (const auto &[names, current] : {std::pair{QStringList{}, QString()},
             std::pair{QStringList{QStringLiteral("No such queue 7f3c")},
                 QStringLiteral("No such queue 7f3c")}}) {
        installed(names, current);
        bool messageSeen = false;
        QPointer<frmPrint> opened;
        whenModal<frmPrint>([&](frmPrint *dialog) {
            opened = dialog;
            // The watch for the message is set up before the click, because the click returns only
            // after the message box has closed. The dialog is passed as the window to ignore, as
            // it is the active modal window until the message appears; it also owns the timer, so
            // the watch ends with it.
            whenModal<QMessageBox>(
                [&](QMessageBox *box) {
                    messageSeen = true;
                    EXPECT_EQ(box->windowTitle(), u"Printer Error");
                    EXPECT_EQ(box->text(), u"An error occurred while printing!  Cannot continue!");
                    EXPECT_EQ(box->icon(), QMessageBox::Warning);
                    // A wait cursor must be gone before the message is shown, not only after the
                    // dialog has closed, so this is checked in both places.
                    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
                    box->button(QMessageBox::Ok)->click();
                },
                dialog);
            child<QPushButton>(dialog, "Command1")->click();
        });
        printing::showPrintDialog(nullptr, QStringLiteral("September 22, 2002"), m_notes);
        EXPECT_TRUE(messageSeen) << current.toStdString();
        EXPECT_TRUE(opened.isNull()) << "the dialog closes after the message";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}
