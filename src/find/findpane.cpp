// The find pane.
#include "findpane.h"

#include "calendar/calendar.h"
#include "grid/monthgrid.h"
#include "matchsteps.h"
#include "resulttext.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace find {

namespace {

// A slice of the search stops after this long, well inside a frame, so typing never waits.
constexpr qint64 kSliceNs = 8'000'000;

} // namespace

// Searches the notes and the To Do list for the typed text, lists the matching days and steps
// through them from the grid's selected day. Typing restarts a short delay, after which
// startSearch() resets the results and searchSlice() works through the years in small pieces from
// a timer, so the window stays responsive. Until a search starts, prepareSlice() does part of that
// work ahead in the same way. Stepping needs the whole result and calls finishSearch() first. A
// choice is only reported by signal; moving the selection is left to the receiver.
FindPane::FindPane(const calendar::Calendar &calendar, const grid::MonthGrid &grid, QWidget *parent)
    : QWidget(parent)
    , m_calendar(calendar)
    , m_table(calendar.notes())
    , m_grid(grid)
    , m_results(this)
{
    setObjectName(QStringLiteral("findPane"));
    // The braced list needs signals of one pointer type; a signal with other arguments needs a
    // connect of its own.
    for (auto changed : {&calendar::Calendar::notesChanged, &calendar::Calendar::toDoChanged,
             &calendar::Calendar::reloaded})
        connect(&calendar, changed, this, &FindPane::notesChanged);
    connect(&calendar, &calendar::Calendar::noteChanged, this, &FindPane::notesChanged);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("findField"));
    m_field->setAccessibleName(tr("Find"));
    m_field->setPlaceholderText(tr("Find in every day's note and the To Do list"));
    m_field->setClearButtonEnabled(true);
    auto *label = new QLabel(tr("F&ind:"), this);
    label->setBuddy(m_field);

    auto *next = new QPushButton(tr("&Next"), this);
    next->setObjectName(QStringLiteral("findNextButton"));
    next->setToolTip(
        tr("The next matching day (%1)")
            .arg(QKeySequence(QKeySequence::FindNext).toString(QKeySequence::NativeText)));
    auto *previous = new QPushButton(tr("&Previous"), this);
    previous->setObjectName(QStringLiteral("findPreviousButton"));
    previous->setToolTip(
        tr("The previous matching day (%1)")
            .arg(QKeySequence(QKeySequence::FindPrevious).toString(QKeySequence::NativeText)));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("findCloseButton"));
    close->setToolTip(tr("Close the find pane (Esc)"));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("findStatus"));

    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("findResults"));
    m_list->setAccessibleName(tr("Matching days"));
    m_list->setModel(&m_results);
    m_list->setItemDelegate(new RichTextDelegate(m_list));
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(m_field, 1);
    top->addWidget(next);
    top->addWidget(previous);
    top->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);

    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    // An interval of 0 fires on each pass of the event loop, so keystrokes and painting get their
    // turn between two slices. The timer repeats until the last slice stops it.
    m_slices.setInterval(0);
    connect(&m_delay, &QTimer::timeout, this, &FindPane::startSearch);
    connect(&m_slices, &QTimer::timeout, this, &FindPane::searchSlice);
    m_preparing.setInterval(0);
    connect(&m_preparing, &QTimer::timeout, this, &FindPane::prepareSlice);
    // Each edit starts the single-shot delay again, so a quick run of typing leads to one search.
    connect(m_field, &QLineEdit::textChanged, this, [this] { m_delay.start(); });
    connect(m_field, &QLineEdit::returnPressed, this, &FindPane::findNext);
    connect(next, &QPushButton::clicked, this, &FindPane::findNext);
    connect(previous, &QPushButton::clicked, this, &FindPane::findPrevious);
    connect(close, &QPushButton::clicked, this, &FindPane::closeRequested);
    connect(m_list, &QListView::activated, this,
        [this](const QModelIndex &index) { chooseRow(index.row()); });
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    // Esc closes the pane only while the focus is in it or in one of its children.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &FindPane::closeRequested);
}

void FindPane::open()
{
    show();
    // The year counter keeps its place, so preparing goes on where it stopped and is not repeated
    // once done.
    if (m_nextYearToPrepare <= notes::kLastYear && !searching())
        m_preparing.start();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

QSize FindPane::sizeHint() const
{
    // Twelve text lines whatever the number of matches, so the height the window grows by does not
    // depend on the results.
    return {QWidget::sizeHint().width(), fontMetrics().height() * 12};
}

QString FindPane::searchText() const
{
    return m_field->text();
}

void FindPane::notesChanged()
{
    // With the pane hidden or the field empty, the change is only noted here; finishSearch() sees
    // the mark at the next step and searches again.
    m_stale = true;
    if (isVisible() && !m_field->text().isEmpty())
        m_delay.start();
}

void FindPane::startSearch()
{
    m_delay.stop();
    m_preparing.stop(); // the search makes the rest of the search forms
    m_nextYearToPrepare = notes::kLastYear + 1;
    m_stale = false;
    m_searchedText = m_field->text();
    m_query = Query(m_searchedText);
    m_results.clear();
    m_results.setToDo(matchText(m_calendar.toDo(), m_query));
    // A query that matches nothing starts past the last year, which leaves no year to search.
    m_nextYear = m_query.matchesNothing() ? notes::kLastYear + 1 : notes::kFirstYear;
    if (searching()) {
        m_status->setText(tr("Searching…"));
        m_slices.start();
    } else {
        // Slices of an earlier search may still be running when the new text has nothing to search
        // for.
        m_slices.stop();
        showCount();
    }
}

void FindPane::searchSlice()
{
    QElapsedTimer clock;
    clock.start();
    std::vector<DayMatch> found;
    // The clock is read between years, so a slice can overrun its 8 ms by the time one year takes,
    // but a year is never left half searched.
    while (searching() && clock.nsecsElapsed() < kSliceNs) {
        m_search.searchDays(
            m_table, m_query, QDate(m_nextYear, 1, 1), QDate(m_nextYear, 12, 31), found);
        ++m_nextYear;
    }
    // The days of a slice are added in one go, so the list changes once per slice and not once per
    // year.
    m_results.appendDays(std::move(found));
    if (!searching()) {
        m_slices.stop();
        showCount();
    }
}

void FindPane::prepareSlice()
{
    QElapsedTimer clock;
    clock.start();
    while (m_nextYearToPrepare <= notes::kLastYear && clock.nsecsElapsed() < kSliceNs) {
        m_search.prepareDays(
            m_table, QDate(m_nextYearToPrepare, 1, 1), QDate(m_nextYearToPrepare, 12, 31));
        ++m_nextYearToPrepare;
    }
    if (m_nextYearToPrepare > notes::kLastYear)
        m_preparing.stop();
}

void FindPane::finishSearch()
{
    // The results lag behind the field if a note changed, if the delay is still running or if the
    // text differs. Typing a word and pressing Enter at once is such a case: the search starts
    // here, and startSearch() stops the delay so that it does not run twice.
    if (m_stale || m_delay.isActive() || m_searchedText != m_field->text())
        startSearch();
    // Runs the remaining slices without returning to the event loop; the last one stops the timer
    // and shows the count.
    while (searching())
        searchSlice();
}

void FindPane::showCount(const QString &note)
{
    if (m_query.matchesNothing()) {
        m_status->setText(m_searchedText.isEmpty() ? QString() : tr("Nothing to find"));
        return;
    }
    const QString count
        = countText(m_results.days().size(), m_results.toDo().has_value(), m_searchedText);
    m_status->setText(note.isEmpty() ? count : count + QStringLiteral(" · ") + note);
}

void FindPane::findNext()
{
    step(true);
}

void FindPane::findPrevious()
{
    step(false);
}

void FindPane::step(bool forward)
{
    if (m_field->text().isEmpty())
        return;
    // With years still unsearched, the nearest match could be missing from the list and the step
    // would land on the wrong day.
    finishSearch();
    std::vector<QDate> days;
    days.reserve(m_results.days().size());
    for (const DayMatch &m : m_results.days())
        days.push_back(m.day);
    const QDate from = m_grid.selectedDate();
    const auto found = forward ? nextMatchDay(days, from) : previousMatchDay(days, from);
    if (!found) {
        showCount();
        return;
    }
    // The index among the days is also the list row, as chooseRow() relies on too. Setting the
    // current row does not activate it, so the day is reported by the emit below.
    m_list->setCurrentIndex(m_results.index(int(found->index)));
    showCount(found->wrapped
            ? (forward ? tr("went on from the first day") : tr("went on from the last day"))
            : QString());
    const DayMatch &m = m_results.days()[found->index];
    emit dayChosen(m.day, m.match);
}

void FindPane::chooseRow(int row)
{
    // The To Do row is tested first because it has no entry among the days; a row that is neither
    // is ignored.
    if (row == m_results.toDoRow()) {
        emit toDoChosen(*m_results.toDo());
        return;
    }
    if (row >= 0 && row < int(m_results.days().size())) {
        const DayMatch &m = m_results.days()[size_t(row)];
        emit dayChosen(m.day, m.match);
    }
}

} // namespace find
