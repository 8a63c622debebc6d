// The print dialog.
#include "printmonthdialog.h"

#include "cupsjobs.h"
#include "platform/plaintextbox.h"
#include "platform/showndates.h"
#include "platform/twips.h"
#include "printerchoice.h"
#include "printing/pagecanvas.h"
#include "printpage.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace printing {

namespace {

// Names a control and gives it its fixed place.
void place(QWidget *w, const char *name, int left, int top, int width, int height)
{
    w->setObjectName(QLatin1String(name));
    // Positions and sizes are given in twips and become pixels here, so the numbers in
    // createControls are not pixels.
    w->setGeometry(platform::pixelRect(left, top, width, height));
}

QFont arial(double points, bool boldItalic = false)
{
    // The one flag goes in twice, so a font from here is both bold and italic or neither.
    return platform::arialFont(points, boldItalic, boldItalic);
}

// The label's text a little smaller where a translation is wider than the label's fixed box,
// which has no room to grow: the dialog's edge is on one side, the printer list on the other.
void fitWidth(QLabel *label)
{
    constexpr double kSmallestPoints = 6;
    constexpr double kStep = 0.25;
    QFont font = label->font();
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->width()
        && font.pointSizeF() - kStep >= kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - kStep);
    label->setFont(font);
}

// The month on the current printer's queue; the first step that fails ends it.
platform::Outcome printOnQueue(const PrinterChoice &printers, QPrinter &printer,
    printing::PageCanvas &canvas, const notes::NoteTable &notes, QDate month, bool withNotes)
{
    if (auto opened = printers.openCurrentPrinter(printer); !opened)
        return opened;
    // The job's name is the page's title, as the saved PDF's is, in every language.
    printer.setDocName(monthTitle(month));
    const QString queue = printer.printerName();
    const int newestBefore = newestJob(queue);
    if (auto page = printCalendarPage(canvas, notes, month, withNotes); !page)
        return page;
    // A queue that refuses the job, or aborts it at once, fails silently in Qt.
    if (!queueTookJobAfter(queue, newestBefore))
        return platform::Outcome::failed(
            printing::PrintMonthDialog::tr("the printer did not take the job"));
    return platform::Outcome::done();
}

// A reason as the sentence under a message: "The printer did not take the job."
QString asSentence(QString reason)
{
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    return reason + u'.';
}

} // namespace

PrintMonthDialog::PrintMonthDialog(
    QDate selectedDate, const notes::NoteTable &notes, PrinterChoice &printers, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_selectedDate(selectedDate)
    , m_notes(notes)
    , m_printers(printers)
{
    setObjectName(QStringLiteral("printMonthDialog"));
    // The dialog must therefore be created with new. Qt defers the deletion to the event loop, so
    // printMonth can still return after its own call to close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(tr("Print Calendar"));
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(platform::pixelsX(3660), platform::pixelsY(2205));
    // The controls must exist before the next two steps, which fill the combo box and the month
    // label.
    createControls();

    populatePrinters();
    // The trailing space keeps the right-aligned text off the label's edge; printMonth trims it
    // before using the text as title and job name.
    m_monthLabel->setText(platform::monthAndYear(selectedDate) + u' ');
}

void PrintMonthDialog::createControls()
{
    m_iconLabel = new QLabel(this);
    place(m_iconLabel, "bannerIcon", 90, 90, 480, 480);
    m_iconLabel->setPixmap(QApplication::windowIcon().pixmap(m_iconLabel->size()));

    // The banner lies behind the month text, so it is made first.
    m_banner = new QLabel(this);
    place(m_banner, "banner", 315, 285, 3270, 240);
    m_banner->setAutoFillBackground(true);
    QPalette banner = m_banner->palette();
    banner.setColor(QPalette::Window, QColor(255, 255, 128));
    m_banner->setPalette(banner);
    // The icon stands on the banner's left end, not under it.
    m_iconLabel->raise();

    m_headingLabel = new QLabel(tr("Print Calendar for"), this);
    place(m_headingLabel, "headingLabel", 570, 45, 2970, 270);
    m_headingLabel->setFont(arial(9.75, true));

    m_monthLabel = new QLabel(QString(), this);
    place(m_monthLabel, "monthLabel", 1500, 255, 2040, 270);
    m_monthLabel->setFont(arial(9.75, true));
    m_monthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette darkRed = m_monthLabel->palette();
    darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_monthLabel->setPalette(darkRed);

    m_printerLabel = new QLabel(tr("Printer:"), this);
    place(m_printerLabel, "printerLabel", 30, 675, 585, 240);
    m_printerLabel->setFont(arial(8.25));
    m_printerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fitWidth(m_printerLabel);

    m_printerCombo = new QComboBox(this);
    place(m_printerCombo, "printerCombo", 660, 630, 2910, 330);
    m_printerCombo->setFont(arial(8.25));
    m_printerCombo->setEditable(false);
    m_printerLabel->setBuddy(m_printerCombo);

    m_withNotesRadio = new QRadioButton(tr("Print Calendar with Notes"), this);
    place(m_withNotesRadio, "withNotesRadio", 210, 1335, 2235, 225);
    m_blankRadio = new QRadioButton(tr("Print Blank Calendar"), this);
    place(m_blankRadio, "blankRadio", 210, 1635, 2235, 225);
    for (QRadioButton *option : {m_withNotesRadio, m_blankRadio})
        option->setFont(arial(8.25));
    m_withNotesRadio->setChecked(true);

    m_printButton = new QPushButton(tr("Print"), this);
    place(m_printButton, "printButton", 2520, 1185, 1050, 420);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    place(m_cancelButton, "cancelButton", 2520, 1680, 1050, 420);
    for (QPushButton *button : {m_printButton, m_cancelButton})
        button->setFont(arial(8.25));

    connect(m_printButton, &QPushButton::clicked, this, &PrintMonthDialog::printMonth);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::close);
}

void PrintMonthDialog::populatePrinters()
{
    const QStringList names = m_printers.installedPrinterNames();
    {
        // A list that gets its first entry selects it by itself; the selection is made below.
        const QSignalBlocker blocker(m_printerCombo);
        m_printerCombo->clear();
        m_printerCombo->addItems(names);
        // Clears the selection so that choosing an entry below is a real change and sends the
        // signal.
        m_printerCombo->setCurrentIndex(-1);
    }
    // The unique connection keeps choosePrinter from running twice per change if the list is
    // filled again.
    connect(m_printerCombo, &QComboBox::currentIndexChanged, this, &PrintMonthDialog::choosePrinter,
        Qt::UniqueConnection);
    // Made after connecting, so the preselection itself runs choosePrinter: opening the dialog
    // turns the system's default into the chosen printer, and a later change of that default no
    // longer counts. If no entry matches, the index stays -1 and no choice is stored.
    m_printerCombo->setCurrentIndex(preselectedPrinter(names, m_printers.currentPrinterName()));
}

void PrintMonthDialog::choosePrinter()
{
    // The list is asked for anew, so the entry is looked up by its text; its index in the combo
    // box may no longer fit. A printer that has gone since gives -1 and leaves the earlier choice
    // in force.
    const QStringList names = m_printers.installedPrinterNames();
    const int chosen = printerForChoice(names, m_printerCombo->currentText());
    if (chosen >= 0)
        m_printers.setCurrentPrinterName(names[chosen]);
}

void PrintMonthDialog::printMonth()
{
    QPrinter printer(QPrinter::HighResolution);
    printing::PrinterPageCanvas canvas(printer);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    const platform::Outcome printed = printOnQueue(
        m_printers, printer, canvas, m_notes, m_selectedDate, m_withNotesRadio->isChecked());
    if (!printed)
        canvas.discardPage();
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (!printed)
        platform::plainTextBox(QMessageBox::Warning, this, tr("Printer Error"),
            tr("An error occurred while printing!  Cannot continue!") + QStringLiteral("\n\n")
                + asSentence(printed.reason()));
    close();
}

} // namespace printing
