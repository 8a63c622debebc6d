// The annual-event dialog: its designed layout in twips and the action of its buttons.
#include "frmannualevent.h"

#include "platform/bulletedtextedit.h"
#include "platform/dates.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace events {
namespace {

// A rectangle given in twips, in the dialog's client area.
QRect twipsRect(int left, int top, int width, int height)
{
    return {platform::pixelsX(left), platform::pixelsY(top), platform::pixelsX(width),
        platform::pixelsY(height)};
}

// One flag switches bold and italic together: the captions use both, the editor neither.
QFont arial(double points, bool boldItalic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    return font;
}

QLabel *captionLabel(QWidget *parent, const char *name, const QRect &rect, const QColor &colour,
    Qt::Alignment alignment)
{
    // The parent owns the label and deletes it with itself.
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setFont(arial(9.75, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

} // namespace

// Creates the child widgets at fixed places with the design's texts, which setForm later
// overwrites. Form_Load comes last because it needs RichTextBox1. The table is kept by reference
// and must outlive the dialog.
frmAnnualEvent::frmAnnualEvent(
    notes::NoteTable &table, std::function<void()> refresh, QWidget *parent)
    : QDialog(parent)
    , m_table(table)
    , m_refresh(std::move(refresh))
{
    setObjectName(QStringLiteral("frmAnnualEvent"));
    // Closing deletes the dialog, so every opening starts from the design below.
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
    // button asked for here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Add Annual Event"));
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(platform::pixelsX(4290), platform::pixelsY(2610));

    Image1_0 = new QLabel(this);
    Image1_0->setObjectName(QStringLiteral("Image1_0"));
    Image1_0->setGeometry(twipsRect(75, 150, 480, 480));
    Image1_0->setPixmap(QApplication::windowIcon().pixmap(Image1_0->size()));

    Label1[3] = captionLabel(
        this, "Label1_3", twipsRect(555, 105, 3615, 270), QColor(0, 0, 0), Qt::AlignLeft);
    Label1[3]->setText(QStringLiteral("Add Annual Event for the"));

    Shape1 = new QWidget(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(twipsRect(300, 345, 3915, 240));
    QPalette shapePalette = Shape1->palette();
    shapePalette.setColor(QPalette::Window, QColor(255, 255, 128));
    Shape1->setPalette(shapePalette);
    // The icon stands on the banner's left end, not under it.
    Image1_0->raise();
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // yellow banner would not show.
    Shape1->setAutoFillBackground(true);

    // Created after the banner, so it is drawn over it.
    Label1[0] = captionLabel(
        this, "Label1_0", twipsRect(495, 315, 3690, 270), QColor(128, 0, 0), Qt::AlignRight);
    Label1[0]->setText(QStringLiteral("2nd Last Wednesday in September "));

    RichTextBox1 = new platform::BulletedTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(twipsRect(90, 675, 4140, 1350));
    RichTextBox1->setFont(arial(8.5, false));
    // Tab moves on to the buttons instead of entering a tab character in the event text.
    RichTextBox1->setTabChangesFocus(true);

    Command1 = new QPushButton(QStringLiteral("Add"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(2040, 2100, 1050, 420));
    connect(Command1, &QPushButton::clicked, this, &frmAnnualEvent::Command1_Click);

    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsRect(3165, 2100, 1050, 420));
    connect(Command2, &QPushButton::clicked, this, &frmAnnualEvent::Command2_Click);

    Form_Load();
}

void frmAnnualEvent::Form_Load()
{
    // The same paragraph style as the main window's editors: bullets, indented 10 pixels.
    RichTextBox1->setSelectionBulleted(true);
    RichTextBox1->setBulletIndent(10);
    RichTextBox1->setFocus();
}

void frmAnnualEvent::setForm(const AnnualEventForm &form)
{
    // The whole form is kept because Command1_Click reads its tag, mode and kind only when the
    // button is pressed.
    m_form = form;
    setWindowTitle(form.caption);
    Label1[3]->setText(form.label1_3);
    Label1[0]->setText(form.label1_0);
    Command1->setText(form.command1);
    // With no text to show, the editor keeps the empty bulleted paragraph that Form_Load prepared.
    if (!form.editorText.isEmpty())
        RichTextBox1->setStoredText(form.editorText);
}

void frmAnnualEvent::centreOn(const QWidget *window)
{
    if (!window)
        return;
    // The top-level window is used even when a child widget is passed in. For an owner centred at
    // (500, 400) and a dialog of 286 by 174 pixels, the corner goes to (357, 313).
    const QRect owner = window->window()->frameGeometry();
    move(owner.center() - QPoint(width() / 2, height() / 2));
}

void frmAnnualEvent::Command1_Click()
{
    // Let the disabled state and the hourglass show before the work starts.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Pending events are delivered here, and a close request may be among them; closeEvent refuses
    // it because the dialog is already disabled.
    QCoreApplication::processEvents();

    // A tag that cannot be parsed gives an invalid date. Then neither branch below runs, but the
    // refresh and the closing still do.
    const QDate date = platform::parseEnglishDate(m_form.tag).value_or(QDate());
    const QString event = RichTextBox1->storedText();
    // The test of kind guards the dereference in the next line. A removal needs no kind and uses
    // only the month of the date.
    if (date.isValid() && m_form.mode == EventMode::Add && m_form.kind)
        addAnnualEvent(m_table, *m_form.kind, date, event);
    else if (date.isValid() && m_form.mode == EventMode::Remove)
        removeAnnualEvent(m_table, date.month(), event);
    // Runs after the table has changed, so the main window reads the new notes. An empty function
    // is allowed, and calling one would throw.
    if (m_refresh)
        m_refresh();

    // Override cursors are stacked, so this must match the single setOverrideCursor call above.
    QApplication::restoreOverrideCursor();
    accept();
}

void frmAnnualEvent::Command2_Click()
{
    reject();
}

void frmAnnualEvent::closeEvent(QCloseEvent *event)
{
    // The disabled state that Command1_Click sets doubles as the sign that work is in progress.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void runAnnualEventDialog(QWidget *mainWindow, AnnualEventMenu menu, const QString &selectedDate,
    const QString &dayText, notes::NoteTable &table, std::function<void()> refresh)
{
    // Allocated on the heap because the dialog deletes itself on closing; the pointer must not be
    // used after exec(). Its size is fixed in the constructor, so it can be centred before it is
    // shown.
    auto *dialog = new frmAnnualEvent(table, std::move(refresh), mainWindow);
    dialog->setForm(annualEventForm(menu, selectedDate, dayText));
    dialog->centreOn(mainWindow);
    // exec() deletes a dialog that deletes itself on close once its loop has ended.
    dialog->exec();
}

} // namespace events
