// The annual-event dialog: its fixed layout in twips and the action of its buttons.
#include "annualeventdialog.h"

#include "editor/bulletedtextedit.h"
#include "eventpreview.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

namespace events {
namespace {

// The fixed layout in twips: the dialog's own controls, then the preview below the buttons.
constexpr int kDialogWidth = 4290;
constexpr int kDialogHeight = 2610;
constexpr int kPreviewHeight = 2310;
constexpr int kApplyButtonRight = 2040 + 1050;
// The preview: its summary line, and the list of days below it.
constexpr int kSummaryTop = 2610;
constexpr int kSummaryHeight = 240;
constexpr int kListTop = 2865;
constexpr int kListHeight = 1950;

// The caller chooses only the horizontal alignment; the text sits at the top in either case.
// QLabel draws its text in the WindowText colour, so that is the role changed in the label's own
// copy of the palette.
QLabel *captionLabel(QWidget *parent, const char *name, const QRect &rect, const QColor &colour,
    Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setFont(platform::arialFont(9.75, true, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

} // namespace

AnnualEventDialog::AnnualEventDialog(const notes::NoteTable &table, QWidget *parent)
    : QDialog(parent)
    , m_table(table)
{
    setObjectName(QStringLiteral("annualEventDialog"));
    // Closing deletes the dialog, so every opening starts empty.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Add Annual Event"));
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(platform::pixelsX(kDialogWidth), platform::pixelsY(kDialogHeight));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("bannerIcon"));
    icon->setGeometry(platform::pixelRect(75, 150, 480, 480));
    icon->setPixmap(QApplication::windowIcon().pixmap(icon->size()));

    // The heading stands on the dialog's own background, above the banner: black, but on a
    // dark theme, where black would not show, the theme's text colour.
    const bool darkTheme = palette().color(QPalette::Window).lightness() < 128;
    m_headingLabel = captionLabel(this, "headingLabel", platform::pixelRect(555, 105, 3615, 270),
        darkTheme ? palette().color(QPalette::WindowText) : QColor(Qt::black), Qt::AlignLeft);
    m_headingLabel->setText(tr("Add Annual Event for the"));

    auto *banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setGeometry(platform::pixelRect(300, 345, 3915, 240));
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::Window, QColor(255, 255, 128));
    banner->setPalette(bannerPalette);
    // The icon stands on the banner's left end, not under it.
    icon->raise();
    banner->setAutoFillBackground(true);

    // Created after the banner, so it is drawn over it.
    m_eventDayLabel = captionLabel(this, "eventDayLabel", platform::pixelRect(495, 315, 3690, 270),
        QColor(128, 0, 0), Qt::AlignRight);
    // The day comes with the request (setRequest).

    m_eventTextEdit = new editor::BulletedTextEdit(this);
    m_eventTextEdit->setObjectName(QStringLiteral("eventTextEdit"));
    m_eventTextEdit->setGeometry(platform::pixelRect(90, 675, 4140, 1350));
    m_eventTextEdit->setFont(platform::arialFont(8.5));
    m_eventTextEdit->setTabChangesFocus(true);
    m_eventTextEdit->setAccessibleName(tr("Event text"));

    m_applyButton = new QPushButton(tr("Add"), this);
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_applyButton->setGeometry(platform::pixelRect(2040, 2100, 1050, 420));
    connect(m_applyButton, &QPushButton::clicked, this, &AnnualEventDialog::applyEvent);

    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(platform::pixelRect(3165, 2100, 1050, 420));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    m_previewSummary = new QLabel(this);
    m_previewSummary->setObjectName(QStringLiteral("previewSummary"));
    m_previewSummary->setGeometry(platform::pixelRect(90, kSummaryTop, 4140, kSummaryHeight));
    m_previewSummary->setFont(platform::arialFont(8.25));
    m_previewSummary->setTextFormat(Qt::PlainText);
    // A summary that names the event's text can be longer than the dialog is wide.
    m_previewSummary->setWordWrap(true);
    m_previewSummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_previewList = new QTextBrowser(this);
    m_previewList->setObjectName(QStringLiteral("previewList"));
    m_previewList->setAccessibleName(tr("Days the event changes"));
    m_previewList->setGeometry(platform::pixelRect(90, kListTop, 4140, kListHeight));
    m_previewList->setFont(platform::arialFont(8.25));
    m_previewList->setOpenLinks(false);
    m_previewSummary->hide();
    m_previewList->hide();

    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(kPreviewDelayMs);
    connect(m_previewTimer, &QTimer::timeout, this, &AnnualEventDialog::updatePreview);
    connect(m_eventTextEdit, &editor::BulletedTextEdit::storedTextChanged, m_previewTimer,
        qOverload<>(&QTimer::start));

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
    if (!request.initialEventText.isEmpty()) {
        m_eventTextEdit->setStoredText(request.initialEventText);
        // The day's text is a suggestion: typing replaces it rather than adds to it.
        m_eventTextEdit->selectAll();
    }
    // A removal opens with the day's text: its preview shows at once.
    m_previewTimer->stop();
    updatePreview();
}

void AnnualEventDialog::updatePreview()
{
    const QString event = m_eventTextEdit->storedText();
    const QDate date = m_request.selectedDate;
    PreviewText preview;
    QString buttonText = m_request.actionText;
    if (!event.isEmpty() && date.isValid()) {
        if (m_request.kind) {
            preview = addPreviewText(addedEventDays(*m_request.kind, date));
        } else {
            const RemovalPreview removal = previewRemoval(m_table, date.month(), event);
            preview = removalPreviewText(removal, date.month(), event);
            buttonText = removeButtonText(removal);
        }
    }

    // The button keeps its place; for the count of days it grows to the left as far as the
    // text needs.
    m_applyButton->setText(buttonText);
    const int right = platform::pixelsX(kApplyButtonRight);
    const int fixedWidth = platform::pixelsX(1050);
    const int width = buttonText == m_request.actionText
        ? fixedWidth
        : std::max(fixedWidth, m_applyButton->sizeHint().width());
    m_applyButton->setGeometry(right - width, m_applyButton->y(), width, m_applyButton->height());

    const bool shown = !preview.summary.isEmpty();
    m_previewSummary->setText(preview.summary);
    m_previewList->setHtml(preview.listHtml);
    const bool listed = shown && !preview.listHtml.isEmpty();
    // Without a list the summary may wrap over the list's place.
    m_previewSummary->resize(m_previewSummary->width(),
        platform::pixelsY(listed ? kSummaryHeight : kListTop + kListHeight - kSummaryTop));
    m_previewSummary->setVisible(shown);
    m_previewList->setVisible(listed);
    setFixedSize(platform::pixelsX(kDialogWidth),
        platform::pixelsY(kDialogHeight + (shown ? kPreviewHeight : 0)));
}

// Uses the dialog's present size, so it must run after setRequest, which may have made room for
// the preview. A child widget will do as the argument, because its top-level window is looked up;
// with null the dialog is not moved.
void AnnualEventDialog::centreOn(const QWidget *window)
{
    if (!window)
        return;
    const QRect owner = window->window()->frameGeometry();
    move(owner.center() - QPoint(width() / 2, height() / 2));
}

void AnnualEventDialog::applyEvent()
{
    emit changeChosen({m_request.kind, m_request.selectedDate, m_eventTextEdit->storedText()});
    accept();
}

std::optional<AnnualEventChange> runAnnualEventDialog(QWidget *mainWindow,
    AnnualEventCommand command, QDate selectedDate, const QString &dayText,
    const notes::NoteTable &table)
{
    std::optional<AnnualEventChange> chosen;
    auto *dialog = new AnnualEventDialog(table, mainWindow);
    QObject::connect(dialog, &AnnualEventDialog::changeChosen,
        [&chosen](const AnnualEventChange &change) { chosen = change; });
    dialog->setRequest(annualEventRequest(command, selectedDate, dayText));
    dialog->centreOn(mainWindow);
    // exec() deletes a dialog that deletes itself on close once its loop has ended.
    dialog->exec();
    return chosen;
}

} // namespace events
