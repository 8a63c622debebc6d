// YearOverviewWindow: the months, their keys, the figures and the following of the document.
#include "yearoverviewwindow.h"

#include "calendar/calendar.h"
#include "grid/monthgridaccessible.h"
#include "platform/clock.h"
#include "platform/showndates.h"
#include "smallmonth.h"
#include "statistics/figurestext.h"
#include "yearsteps.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace yearoverview {

namespace {

// The pause in typing after which the whole diary is counted again.
constexpr int kDiaryDelayMs = 300;

QLabel *figuresLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// Builds the widgets without a year: m_selected stays null and the months hold their defaults
// until the first setSelectedDate(). Only the count of the whole diary, which needs no year, is
// started here.
YearOverviewWindow::YearOverviewWindow(const calendar::Calendar &calendar,
    statistics::DiaryCounts &counts, Qt::DayOfWeek firstDayOfWeek, QWidget *parent)
    : QDialog(parent)
    , m_calendar(calendar)
    , m_counts(counts)
    , m_diaryJob(calendar.notes(), counts)
{
    setObjectName(QStringLiteral("yearOverviewWindow"));
    setWindowTitle(tr("Year Overview"));

    m_yearTitle = new QLabel(this);
    m_yearTitle->setObjectName(QStringLiteral("yearTitle"));
    QFont titleFont = m_yearTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    m_yearTitle->setFont(titleFont);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("markedCaption"));
    m_caption->hide();
    auto *top = new QHBoxLayout;
    top->addWidget(m_yearTitle);
    top->addStretch(1);
    top->addWidget(m_caption);

    auto *monthsArea = new QWidget(this);
    m_monthGrid = new QGridLayout(monthsArea);
    m_monthGrid->setContentsMargins(0, 0, 0, 0);
    for (int m = 1; m <= 12; ++m) {
        auto *box = new QWidget(monthsArea);
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(2, 2, 2, 2);
        boxLayout->setSpacing(2);
        auto *title = new QLabel(QLocale().standaloneMonthName(m), box);
        title->setAlignment(Qt::AlignCenter);
        auto *month = new SmallMonth(calendar.notes(), box);
        month->setObjectName(QStringLiteral("yearMonth%1").arg(m));
        month->setFirstDayOfWeek(firstDayOfWeek);
        // Key presses on a month come to eventFilter() first, so one handler serves all twelve and
        // can move from one month to the next.
        month->installEventFilter(this);
        boxLayout->addWidget(title);
        boxLayout->addWidget(month, 1);
        m_boxes[std::size_t(m - 1)] = box;
        m_months[std::size_t(m - 1)] = month;
        connect(month, &SmallMonth::dayClicked, this, [this, month](QDate day) {
            // The selection is set first, then the focus goes to the month clicked, even when it
            // was on a button or the check box before.
            setSelectedDate(day);
            month->setFocus(Qt::MouseFocusReason);
        });
        connect(month, &SmallMonth::dayDoubleClicked, this, [this](QDate day) {
            // Selecting first keeps this window on the same day that the main window is told to
            // show.
            setSelectedDate(day);
            emit daySelected(day);
        });
    }

    m_yearBox = new QGroupBox(this);
    m_yearFigures = figuresLabel("yearFigures", m_yearBox);
    (new QVBoxLayout(m_yearBox))->addWidget(m_yearFigures);
    auto *diaryBox = new QGroupBox(tr("Whole diary"), this);
    m_diaryFigures = figuresLabel("diaryFigures", diaryBox);
    (new QVBoxLayout(diaryBox))->addWidget(m_diaryFigures);
    m_countRepeated = new QCheckBox(tr("Count repeated text"), this);
    m_countRepeated->setObjectName(QStringLiteral("countRepeatedCheck"));
    m_countRepeated->setToolTip(
        tr("Count paragraphs that stand on the same day in %1 or more years as writing")
            .arg(statistics::kRepeatedYears));
    auto *figures = new QVBoxLayout;
    figures->addWidget(m_yearBox);
    figures->addWidget(diaryBox);
    figures->addWidget(m_countRepeated);
    figures->addStretch(1);

    auto *middle = new QHBoxLayout;
    middle->addWidget(monthsArea, 1);
    middle->addLayout(figures);

    auto *buttons = new QDialogButtonBox(this);
    auto *print = buttons->addButton(tr("&Print Year..."), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("printYearButton"));
    auto *pdf = buttons->addButton(tr("Save Year as &PDF..."), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("saveYearPdfButton"));
    auto *close = buttons->addButton(QDialogButtonBox::Close);
    // Enter belongs to the months: it hands the day to the main window.
    for (QPushButton *button : {print, pdf, close}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
        // one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, [this] {
        // When the printing feature can't be had, the click does nothing. m_daysWritten belongs to
        // the year of m_selected, because recount() fills it for that year.
        if (modules::PrintingFeature *printing = m_printing.get(this))
            printing->printYear(this, m_calendar.notes(), m_selected.year(), m_daysWritten);
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        if (modules::PrintingFeature *printing = m_printing.get(this))
            printing->saveYearAsPdf(this, m_calendar.notes(), m_selected.year(), m_daysWritten);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(buttons);

    connect(&calendar, &calendar::Calendar::noteChanged, this, &YearOverviewWindow::noteChanged);
    // Both signals come without a single day to name; the null date tells noteChanged() that any
    // day may have changed.
    for (auto changed : {&calendar::Calendar::notesChanged, &calendar::Calendar::reloaded})
        connect(&calendar, changed, this, [this] { noteChanged(QDate()); });
    connect(m_countRepeated, &QCheckBox::toggled, this, [this] {
        // The setting alters the words counted for a day and so the bars; recount() hands the new
        // counts to the months, which show them only once redrawn.
        recount();
        for (SmallMonth *month : m_months)
            month->redraw();
        // The count started next already takes in the latest notes, so one still waiting for the
        // pause would only repeat it.
        m_diaryDelay.stop();
        m_diaryJob.start(countsRepeatedText());
        m_diaryFigures->setText(tr("Counting…"));
    });
    // Each note change starts the timer again. Five changes 100 ms apart lead to one count, 300 ms
    // after the last.
    m_diaryDelay.setSingleShot(true);
    m_diaryDelay.setInterval(kDiaryDelayMs);
    // The figures shown stay until the new ones are counted.
    connect(
        &m_diaryDelay, &QTimer::timeout, this, [this] { m_diaryJob.start(countsRepeatedText()); });
    connect(&m_diaryJob, &statistics::FiguresJob::finished, this,
        &YearOverviewWindow::showDiaryFigures);

    // Before this call the month layout is empty, and sizeHint() would leave the months out.
    arrangeMonths();
    resize(sizeHint().expandedTo(QSize(900, 560)));
    // The check box has just been made and is unchecked, which is what false stands for.
    m_diaryJob.start(false);
    m_diaryFigures->setText(tr("Counting…"));
}

bool YearOverviewWindow::countsRepeatedText() const
{
    return m_countRepeated->isChecked();
}

void YearOverviewWindow::setSelectedDate(QDate date)
{
    if (!date.isValid())
        return;
    // Moves a day outside the range to its first or last day, so that keys can't lead out of it.
    date = qBound(notes::firstDay(), date, notes::lastDay());
    const QDate before = m_selected;
    m_selected = date;
    // The first call has no earlier day and takes this way too, which is how the months first get
    // their year.
    if (!before.isValid() || before.year() != date.year()) {
        showYear();
    } else {
        // Going from 31 January to 1 February, January has to be drawn again to lose the highlight
        // and February to gain it. The other ten look the same and are not drawn.
        for (const QDate d : {before, date}) {
            month(d.month())->setSelectedDate(date);
            month(d.month())->redraw();
        }
    }
    for (SmallMonth *m : m_months) {
        // The months that are not redrawn get the date as well, so a later redraw of any of them
        // does not bring back an old selection.
        m->setSelectedDate(date);
        // Only the month of the selected day takes focus by Tab, so Tab makes one stop at the
        // months and not twelve.
        m->setFocusPolicy(m == month(date.month()) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    SmallMonth *now = month(date.month());
    // The focus moves along only if it was on the month left. A day set from outside doesn't take
    // it from a button or the check box.
    if (before.isValid() && month(before.month())->hasFocus() && now != month(before.month()))
        now->setFocus(Qt::OtherFocusReason);
    // Done after the focus has moved. The second argument is true when the year shown is new,
    // including the first time.
    if (date != before)
        grid::announceSelectedDay(*now, !before.isValid() || before.year() != date.year());
}

void YearOverviewWindow::showYear()
{
    const int year = m_selected.year();
    m_yearTitle->setText(QString::number(year));
    m_yearBox->setTitle(QString::number(year));
    for (int m = 1; m <= 12; ++m) {
        // Year and month go in before recount(), which hands over the words for the same days, and
        // the drawing waits until both are in place.
        month(m)->setMonth(year, m);
        month(m)->setSelectedDate(m_selected);
    }
    recount();
    for (SmallMonth *m : m_months)
        m->redraw();
}

void YearOverviewWindow::recount()
{
    const int year = m_selected.year();
    // The loop below takes the result as one entry for each day, in order from 1 January.
    const auto counts = m_counts.dayCounts(
        m_calendar.notes(), QDate(year, 1, 1), QDate(year, 12, 31), countsRepeatedText());
    std::array<std::array<int, 31>, 12> words{};
    // The loop adds to these counts, so they have to start from zero each time.
    m_daysWritten = {};
    QDate day(year, 1, 1);
    for (const statistics::DayCount &c : counts) {
        // `day` moves along with the entries: the 32nd is 1 February and goes to words[1][0]; the
        // 60th is 29 February in a leap year and 1 March in others.
        words[std::size_t(day.month() - 1)][std::size_t(day.day() - 1)] = c.words;
        m_daysWritten[std::size_t(day.month() - 1)] += c.written ? 1 : 0;
        day = day.addDays(1);
    }
    for (int m = 1; m <= 12; ++m)
        month(m)->setWordCounts(words[std::size_t(m - 1)]);
    // Kept so that noteChanged() can compare the counts before and after a change.
    m_words = words;
    m_yearFigures->setText(statistics::figuresText(
        statistics::figuresOf(counts, QDate(year, 1, 1), platform::today()), false));
}

void YearOverviewWindow::noteChanged(QDate day)
{
    // A note of another year may make text of this year repeated, or no longer repeated.
    const auto before = m_words;
    // Replaces m_words, so the old counts had to be copied first.
    recount();
    for (int m = 1; m <= 12; ++m) {
        const bool touched
            = !day.isValid() || (day.year() == m_selected.year() && day.month() == m);
        // The month of the edited day is drawn even if its counts are equal, since the note also
        // decides the cell's style. Other months are drawn only when a count differs: with 2025
        // shown, a note edited in 2024 redraws just the months whose words changed.
        if (touched || before[std::size_t(m - 1)] != m_words[std::size_t(m - 1)])
            month(m)->redraw();
    }
    // Restarts a pause that is already running; until it ends, the old figures of the whole diary
    // stay in view.
    m_diaryDelay.start();
}

void YearOverviewWindow::showDiaryFigures(const statistics::Figures &figures)
{
    m_diaryFigures->setText(statistics::figuresText(figures, true));
}

void YearOverviewWindow::finishFigures()
{
    // A running timer means that notes changed after the last count began. That count is started
    // anew before it is finished, or the figures would miss the latest changes.
    if (m_diaryDelay.isActive()) {
        m_diaryDelay.stop();
        m_diaryJob.start(countsRepeatedText());
    }
    m_diaryJob.finish();
}

void YearOverviewWindow::setMarkedDays(const QSet<QDate> &days, const QString &caption)
{
    // Every month gets the whole set and is redrawn, as the days may lie in any of them and days
    // marked before must lose their marks.
    for (SmallMonth *m : m_months) {
        m->setMarkedDays(days);
        m->redraw();
    }
    m_caption->setText(caption);
    // An empty caption hides the label, which is also its state at the start.
    m_caption->setVisible(!caption.isEmpty());
}

bool YearOverviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !qobject_cast<SmallMonth *>(watched))
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys with Ctrl, Alt or Meta are left to others, such as shortcuts. The keypad flag has to be
    // let through, because the keypad's Enter and arrows carry it.
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        emit daySelected(m_selected);
        // Returning true ends the handling here, so the key reaches neither the month nor the
        // dialog.
        return true;
    }
    // No value means that the key is not one that moves the selection. A key that would leave the
    // range is still used up, with the day held at the limit by setSelectedDate().
    if (const auto moved = dateAfterKey(m_selected, Qt::Key(key->key()))) {
        setSelectedDate(*moved);
        return true;
    }
    return false;
}

void YearOverviewWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    arrangeMonths();
}

void YearOverviewWindow::arrangeMonths()
{
    const int columns = monthColumns(size());
    // Resizing calls this often; the layout is touched only when the number of columns changes.
    // m_columns starts at 0, so the first call places the months.
    if (columns == m_columns)
        return;
    m_columns = columns;
    // All boxes are taken out before any is put back, so that none is in the layout twice.
    // removeWidget() does not delete them or change their parent.
    for (QWidget *box : m_boxes)
        m_monthGrid->removeWidget(box);
    // Fills row by row: with 4 columns, June (i = 5) goes to row 1, column 1.
    for (int i = 0; i < 12; ++i)
        m_monthGrid->addWidget(m_boxes[std::size_t(i)], i / columns, i % columns);
}

} // namespace yearoverview
