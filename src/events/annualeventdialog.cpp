// The annual-event dialog: its fixed layout in twips and the action of its buttons.
#include "annualeventdialog.h"

#include "platform/bulletedtextedit.h"
#include "platform/twips.h"

#include <QApplication>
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

AnnualEventDialog::AnnualEventDialog(
    notes::NoteTable &table, std::function<void()> refresh, QWidget *parent)
    : QDialog(parent)
    , m_table(table)
    , m_refresh(std::move(refresh))
{
    setObjectName(QStringLiteral("annualEventDialog"));
    // Closing deletes the dialog, so every opening starts empty.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Add Annual Event"));
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(platform::pixelsX(4290), platform::pixelsY(2610));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("bannerIcon"));
    icon->setGeometry(twipsRect(75, 150, 480, 480));
    icon->setPixmap(QApplication::windowIcon().pixmap(icon->size()));

    m_headingLabel = captionLabel(
        this, "headingLabel", twipsRect(555, 105, 3615, 270), Qt::black, Qt::AlignLeft);
    m_headingLabel->setText(QStringLiteral("Add Annual Event for the"));

    auto *banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setGeometry(twipsRect(300, 345, 3915, 240));
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::Window, QColor(255, 255, 128));
    banner->setPalette(bannerPalette);
    // The icon stands on the banner's left end, not under it.
    icon->raise();
    banner->setAutoFillBackground(true);

    // Created after the banner, so it is drawn over it.
    m_eventDayLabel = captionLabel(
        this, "eventDayLabel", twipsRect(495, 315, 3690, 270), QColor(128, 0, 0), Qt::AlignRight);
    m_eventDayLabel->setText(QStringLiteral("2nd Last Wednesday in September "));

    m_eventTextEdit = new platform::BulletedTextEdit(this);
    m_eventTextEdit->setObjectName(QStringLiteral("eventTextEdit"));
    m_eventTextEdit->setGeometry(twipsRect(90, 675, 4140, 1350));
    m_eventTextEdit->setFont(arial(8.5, false));
    m_eventTextEdit->setTabChangesFocus(true);

    m_applyButton = new QPushButton(QStringLiteral("Add"), this);
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_applyButton->setGeometry(twipsRect(2040, 2100, 1050, 420));
    connect(m_applyButton, &QPushButton::clicked, this, &AnnualEventDialog::applyEvent);

    auto *cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(twipsRect(3165, 2100, 1050, 420));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The same paragraph style as the main window's editors: bullets, indented 10 pixels.
    m_eventTextEdit->setSelectionBulleted(true);
    m_eventTextEdit->setBulletIndent(10);
    m_eventTextEdit->setFocus();
}

void AnnualEventDialog::setRequest(const AnnualEventRequest &request)
{
    m_request = request;
    setWindowTitle(request.windowTitle);
    m_headingLabel->setText(request.heading);
    m_eventDayLabel->setText(request.eventDay);
    m_applyButton->setText(request.actionText);
    if (!request.initialEventText.isEmpty())
        m_eventTextEdit->setStoredText(request.initialEventText);
}

void AnnualEventDialog::centreOn(const QWidget *window)
{
    if (!window)
        return;
    const QRect owner = window->window()->frameGeometry();
    move(owner.center() - QPoint(width() / 2, height() / 2));
}

void AnnualEventDialog::applyEvent()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QDate date = m_request.selectedDate;
    const QString event = m_eventTextEdit->storedText();
    if (date.isValid() && m_request.kind)
        addAnnualEvent(m_table, *m_request.kind, date, event);
    else if (date.isValid())
        removeAnnualEvent(m_table, date.month(), event);
    if (m_refresh)
        m_refresh();
    QApplication::restoreOverrideCursor();
    accept();
}

void runAnnualEventDialog(QWidget *mainWindow, AnnualEventCommand command, QDate selectedDate,
    const QString &dayText, notes::NoteTable &table, std::function<void()> refresh)
{
    auto *dialog = new AnnualEventDialog(table, std::move(refresh), mainWindow);
    dialog->setRequest(annualEventRequest(command, selectedDate, dayText));
    dialog->centreOn(mainWindow);
    // exec() deletes a dialog that deletes itself on close once its loop has ended.
    dialog->exec();
}

} // namespace events
