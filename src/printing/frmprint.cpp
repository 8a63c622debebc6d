// The print dialog.
#include "frmprint.h"

#include "currentprinter.h"
#include "platform/pagecanvas.h"
#include "platform/twips.h"
#include "printpage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

namespace printing {

namespace {

// Places a control by its designed rectangle in twips.
void place(QWidget *w, const char *name, int left, int top, int width, int height)
{
    w->setObjectName(QLatin1String(name));
    // Each of the four values is rounded to pixels by itself. At 96 DPI, 15 twips make a pixel, so
    // the icon at 90, 90 with a size of 480 lands at 6, 6 and is 32 pixels wide.
    w->setGeometry(platform::pixelsX(left), platform::pixelsY(top), platform::pixelsX(width),
        platform::pixelsY(height));
}

QFont arial(double points, bool boldItalic = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(boldItalic);
    f.setItalic(boldItalic);
    return f;
}

// Printing has one failure handler around the whole command: any failure ends it.
template<class Step> bool succeeds(Step &&step)
{
    // Catches what derives from std::exception, such as a PrinterError that reaches it; anything
    // else thrown passes through to the caller.
    try {
        step();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

frmPrint::frmPrint(QWidget *parent, const QString &selectedDate, const notes::NoteTable &notes)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_notes(notes)
{
    setObjectName(QStringLiteral("frmPrint"));
    // The dialog must be created with new, and a pointer to it is not to be used once it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Print Calendar"));
    setWindowIcon(QApplication::windowIcon());
    // 244 by 147 pixels at 96 DPI.
    setFixedSize(platform::pixelsX(3660), platform::pixelsY(2205));
    createControls();

    // Needs the controls made just before, since it fills Combo1.
    Form_Load();
    // The trailing space keeps the right-aligned text a little off the label's edge;
    // Command1_Click trims it away again.
    Label1[0]->setText(monthTitle(selectedDate) + u' ');
    m_tag = selectedDate;
}

void frmPrint::createControls()
{
    Image1[0] = new QLabel(this);
    place(Image1[0], "Image1_0", 90, 90, 480, 480);
    // The pixmap is asked for in the label's size, so the label has to be placed first.
    Image1[0]->setPixmap(QApplication::windowIcon().pixmap(Image1[0]->size()));

    // The banner lies behind the month text, so it is made first.
    Shape1 = new QLabel(this);
    place(Shape1, "Shape1", 315, 285, 3270, 240);
    // A plain label does not paint its background, so without this the banner's colour would not
    // show.
    Shape1->setAutoFillBackground(true);
    QPalette banner = Shape1->palette();
    banner.setColor(QPalette::Window, QColor(255, 255, 128));
    Shape1->setPalette(banner);
    // The icon stands on the banner's left end, not under it.
    Image1[0]->raise();

    // Index 2 of Label1 is never filled and stays null, so a loop over the array has to check for
    // it.
    Label1[3] = new QLabel(QStringLiteral("Print Calendar for"), this);
    place(Label1[3], "Label1_3", 570, 45, 2970, 270);
    Label1[3]->setFont(arial(9.75, true));

    // This month is only a placeholder; the constructor puts the selected one in its place.
    Label1[0] = new QLabel(QStringLiteral("September 2002 "), this);
    place(Label1[0], "Label1_0", 1500, 255, 2040, 270);
    Label1[0]->setFont(arial(9.75, true));
    Label1[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette darkRed = Label1[0]->palette();
    darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label1[0]->setPalette(darkRed);

    Label1[1] = new QLabel(QStringLiteral("Printer:"), this);
    place(Label1[1], "Label1_1", 30, 675, 585, 240);
    Label1[1]->setFont(arial(8.25));
    Label1[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Combo1 = new QComboBox(this);
    place(Combo1, "Combo1", 660, 630, 2910, 330);
    Combo1->setFont(arial(8.25));
    Combo1->setEditable(false);

    Option1[0] = new QRadioButton(QStringLiteral("Print Calendar with Notes"), this);
    place(Option1[0], "Option1_0", 210, 1335, 2235, 225);
    Option1[1] = new QRadioButton(QStringLiteral("Print Blank Calendar"), this);
    place(Option1[1], "Option1_1", 210, 1635, 2235, 225);
    for (QRadioButton *option : Option1)
        option->setFont(arial(8.25));
    // Radio buttons with the same parent exclude each other, so checking this one is enough to
    // start with notes.
    Option1[0]->setChecked(true);

    Command1 = new QPushButton(QStringLiteral("Print"), this);
    place(Command1, "Command1", 2520, 1185, 1050, 420);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    place(Command2, "Command2", 2520, 1680, 1050, 420);
    for (QPushButton *button : {Command1, Command2})
        button->setFont(arial(8.25));

    connect(Command1, &QPushButton::clicked, this, &frmPrint::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmPrint::Command2_Click);
}

void frmPrint::Form_Load()
{
    const QStringList names = installedPrinterNames();
    {
        // A list that gets its first entry selects it by itself; the selection is made below.
        const QSignalBlocker blocker(Combo1);
        Combo1->clear();
        Combo1->addItems(names);
        // Starting from no selection makes the later selection a change even when it is the first
        // entry, so Combo1_Click runs for it too.
        Combo1->setCurrentIndex(-1);
    }
    // A unique connection keeps a second call of Form_Load from making Combo1_Click run twice per
    // change.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmPrint::Combo1_Click,
        Qt::UniqueConnection);
    // Selecting an entry runs Combo1_Click, which stores it as the current printer: the system's
    // default becomes a fixed choice as soon as the dialog loads. With -1 nothing changes and no
    // signal comes.
    Combo1->setCurrentIndex(preselectedPrinter(names, currentPrinterName()));
}

void frmPrint::Combo1_Click()
{
    // The list is read anew, so a printer that has gone since the dialog loaded is not found and
    // the current printer stays as it was.
    const QStringList names = installedPrinterNames();
    const int chosen = printerForChoice(names, Combo1->currentText());
    if (chosen >= 0)
        setCurrentPrinterName(names[chosen]);
}

void frmPrint::Command2_Click()
{
    close();
}

void frmPrint::Command1_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    platform::PrinterPageCanvas surface(printer);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Disabled before the events are processed, so that a click already waiting cannot start a
    // second print; processing them lets the disabled look appear before the work blocks the
    // window.
    setEnabled(false);
    QCoreApplication::processEvents();
    const bool printed = succeeds([&] {
        // Throws when the printer cannot be used, which skips the rest of the step and leaves
        // printed false.
        openCurrentPrinter(printer);
        const bool withNotes = Option1[0]->isChecked();
        const QString title = Label1[0]->text().trimmed();
        printer.setDocName(title);
        printCalendarPage(surface, m_notes, title, m_tag, withNotes);
    });
    if (!printed)
        surface.discardPage();
    // Reached after a caught failure as well, so the dialog and the cursor are restored either
    // way, and the message below opens without the wait cursor.
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (!printed)
        QMessageBox::warning(this, kErrorTitle, kErrorText);
    // Closes after a failure too, so another try starts from a new dialog. The close also deletes
    // the dialog, so nothing should follow it here.
    close();
}

} // namespace printing
