// The tag pane.
#include "tagpane.h"

#include "calendar/calendar.h"
#include "find/fold.h"
#include "find/matchsteps.h"
#include "find/resulttext.h"
#include "grid/monthgrid.h"
#include "tagsums.h"
#include "tagtext.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

namespace tags {

namespace {

// Lists the tags beside the days that hold the chosen one, and tells by signals what the user
// wants done with it. A change of the notes updates the index or marks it stale, and a short timer
// then redraws the pane if it is visible. Redrawing runs one way: refresh() brings the index up to
// date, fillTagList() rebuilds the tags, and fillDays() the days, sums and buttons. The key in
// m_chosen ties these steps together and outlives the list items, which are made anew each time.
constexpr int kKeyRole = Qt::UserRole + 1;
// The spelling is kept apart from the item's text, which also bears the count.
constexpr int kShownRole = Qt::UserRole + 2;

// Lets “#Work” and “Work” filter alike: the spaces and the '#' go, and the rest is folded. The
// trimmed text needs a variable of its own, because the view made by sliced() points into it.
QString filterKey(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    return find::fold(trimmed.startsWith(u'#') ? QStringView(trimmed).sliced(1) : trimmed);
}

} // namespace

// Only builds and connects the widgets; the tags are first listed by open(), so making the pane
// costs no reading of notes.
TagPane::TagPane(const calendar::Calendar &calendar, const grid::MonthGrid &grid, QWidget *parent)
    : QWidget(parent)
    , m_calendar(calendar)
    , m_table(calendar.notes())
    , m_grid(grid)
    , m_results(this)
{
    setObjectName(QStringLiteral("tagPane"));
    connect(&calendar, &calendar::Calendar::noteChanged, this, &TagPane::noteChanged);
    // A change of many notes and a reload are treated alike: either may have touched any day.
    connect(&calendar, &calendar::Calendar::notesChanged, this, &TagPane::notesChanged);
    connect(&calendar, &calendar::Calendar::reloaded, this, &TagPane::notesChanged);

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("tagFilter"));
    m_filter->setAccessibleName(tr("Filter the tags"));
    m_filter->setPlaceholderText(tr("Filter the tags"));
    m_filter->setClearButtonEnabled(true);
    auto *label = new QLabel(tr("&Tags:"), this);
    label->setBuddy(m_filter);
    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("tagOrder"));
    m_order->setAccessibleName(tr("Order of the tags"));
    // The entries are added before the index signal is connected. The first one changes the
    // current index, which would otherwise run fillTagList() before there is a tag list. Their
    // order matters too: fillTagList() takes index 1 as by name.
    m_order->addItem(tr("By count"));
    m_order->addItem(tr("By name"));
    m_rename = new QPushButton(tr("Re&name Tag..."), this);
    m_rename->setObjectName(QStringLiteral("renameTagButton"));
    m_remove = new QPushButton(tr("Re&move Tag"), this);
    m_remove->setObjectName(QStringLiteral("removeTagButton"));
    m_shade = new QPushButton(tr("Shade in &Year Overview"), this);
    m_shade->setObjectName(QStringLiteral("shadeTagButton"));
    m_shade->setToolTip(tr("Shade the days of the tag in the year overview"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("tagsCloseButton"));
    close->setToolTip(tr("Close the tag pane (Esc)"));

    m_tagList = new QListWidget(this);
    m_tagList->setObjectName(QStringLiteral("tagList"));
    m_tagList->setAccessibleName(tr("Tags"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("tagStatus"));
    m_sums = new QLabel(this);
    m_sums->setObjectName(QStringLiteral("tagSums"));
    m_days = new QListView(this);
    m_days->setObjectName(QStringLiteral("tagDays"));
    m_days->setAccessibleName(tr("Days with the tag"));
    m_days->setModel(&m_results);
    // The view does not take ownership of a delegate, so it is given the view as its parent.
    m_days->setItemDelegate(new find::RichTextDelegate(m_days));
    // Spares the view from measuring every row, on the condition that all rows are equally high.
    m_days->setUniformItemSizes(true);
    m_days->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(m_filter, 1);
    top->addWidget(m_order);
    top->addWidget(close);
    // The chosen tag's actions in a row of their own, so that the pane fits a narrow window.
    auto *actions = new QHBoxLayout;
    actions->addWidget(m_rename);
    actions->addWidget(m_remove);
    actions->addWidget(m_shade);
    actions->addStretch(1);
    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_status);
    rightLayout->addWidget(m_sums);
    rightLayout->addWidget(m_days, 1);
    auto *split = new QSplitter(this);
    split->addWidget(m_tagList);
    split->addWidget(right);
    split->setStretchFactor(1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    layout->addLayout(actions);

    // Each change starts the wait again, so a run of keystrokes ends in one refresh after the last
    // of them.
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &TagPane::refresh);
    connect(m_filter, &QLineEdit::textChanged, this, &TagPane::fillTagList);
    // Enter in the filter chooses the first tag left and moves on to its days; with no tag left it
    // does nothing.
    connect(m_filter, &QLineEdit::returnPressed, this, [this] {
        if (m_tagList->count() > 0) {
            m_tagList->setCurrentRow(0);
            m_days->setFocus(Qt::OtherFocusReason);
        }
    });
    connect(m_order, &QComboBox::currentIndexChanged, this, &TagPane::fillTagList);
    connect(m_tagList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // Losing the current item does not forget the tag: m_chosen stays, so a rebuilt list can
        // select it again.
        if (!item)
            return;
        m_chosen = item->data(kKeyRole).toString();
        fillDays();
    });
    connect(m_days, &QListView::activated, this,
        [this](const QModelIndex &index) { chooseRow(index.row()); });
    connect(m_days, &QListView::clicked, this,
        [this](const QModelIndex &index) { chooseRow(index.row()); });
    connect(m_rename, &QPushButton::clicked, this, [this] {
        if (!m_chosen.isEmpty())
            emit renameRequested(m_chosen);
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        if (!m_chosen.isEmpty())
            emit removeRequested(m_chosen);
    });
    connect(m_shade, &QPushButton::clicked, this, [this] {
        if (!m_chosen.isEmpty())
            emit shadeRequested(m_chosen);
    });
    connect(close, &QPushButton::clicked, this, &TagPane::closeRequested);
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    // Esc closes the pane only while the focus is inside it, and keeps its other uses elsewhere in
    // the window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TagPane::closeRequested);
    // Nothing is chosen yet; fillDays() enables them once the chosen tag is held by some day.
    for (QPushButton *button : {m_rename, m_remove, m_shade})
        button->setEnabled(false);
}

// Asks for the height of twelve lines of text in the current font, and leaves the width to the
// layout.
QSize TagPane::sizeHint() const
{
    return {QWidget::sizeHint().width(), fontMetrics().height() * 12};
}

// A hidden pane does not follow the changes, so the lists are refreshed at each opening. It is
// shown first so that the filter can take the focus.
void TagPane::open()
{
    show();
    refresh();
    m_filter->setFocus(Qt::ShortcutFocusReason);
    m_filter->selectAll();
}

// The way to the index for whoever needs it current. However many changes marked it stale, the
// table is gone through once, when it is next asked for.
const TagIndex &TagPane::index()
{
    if (m_indexStale) {
        m_index.update(m_table);
        m_indexStale = false;
    }
    return m_index;
}

void TagPane::noteChanged(QDate day)
{
    // Typing: one note read again, so the index stays current at the cost of a keystroke.
    m_index.updateDay(m_table, day);
    // A hidden pane starts no timer; open() catches up on the lists.
    if (isVisible())
        m_delay.start();
}

void TagPane::notesChanged()
{
    // Only marks the index, so several such changes in a row cost nothing until index() is called.
    m_indexStale = true;
    if (isVisible())
        m_delay.start();
}

void TagPane::refresh()
{
    // A refresh made early takes the place of the one waiting. step() also relies on this to see
    // whether changes are still pending.
    m_delay.stop();
    index();
    fillTagList();
}

void TagPane::fillTagList()
{
    const QString wanted = filterKey(m_filter->text());
    const TagOrder order = m_order->currentIndex() == 1 ? TagOrder::ByName : TagOrder::ByCount;
    // Clearing the list and setting its current item would each announce a new item and fill the
    // days again. With the signals held back, the days are filled once, at the end.
    const QSignalBlocker quiet(m_tagList);
    m_tagList->clear();
    for (const TagCount &tag : index().tags(m_table, order)) {
        // The filter matches anywhere in the key, so “or” finds “work”. An empty filter lets every
        // tag through.
        if (!tag.key.contains(wanted))
            continue;
        auto *item = new QListWidgetItem(tr("%1 (%2)").arg(tag.shown).arg(tag.days), m_tagList);
        item->setData(kKeyRole, tag.key);
        item->setData(kShownRole, tag.shown);
        // A chosen tag that the filter hides is not forgotten: no row is current, but m_chosen
        // stays and its days remain listed.
        if (tag.key == m_chosen)
            m_tagList->setCurrentItem(item);
    }
    fillDays();
}

// Setting the row fires the list's signal, which stores the key and fills the days. Only the list
// as it stands is searched, so a key that is filtered out or not yet listed changes nothing.
void TagPane::chooseTag(const QString &key)
{
    for (int row = 0; row < m_tagList->count(); ++row)
        if (m_tagList->item(row)->data(kKeyRole).toString() == key) {
            m_tagList->setCurrentRow(row);
            return;
        }
}

// Empty when no row is current, even if m_chosen still holds a key.
QString TagPane::chosenTagShown() const
{
    const QListWidgetItem *item = m_tagList->currentItem();
    return item && !m_chosen.isEmpty() ? item->data(kShownRole).toString() : QString();
}

void TagPane::fillDays()
{
    m_results.clear();
    // A tag may have gone from its last day since it was chosen. The pane is then emptied but the
    // key kept, so the tag is selected again if it comes back.
    const bool held = !m_chosen.isEmpty() && index().dayCount(m_chosen) > 0;
    for (QPushButton *button : {m_rename, m_remove, m_shade})
        button->setEnabled(held);
    if (!held) {
        m_status->clear();
        m_sums->clear();
        return;
    }
    // m_index can be used directly here: held is true only after index() has brought it up to
    // date.
    m_results.appendDays(taggedDays(m_table, m_index, m_chosen));
    m_status->setText(find::countText(m_results.days().size(), false, chosenTagShown()));
    showSums(m_grid.selectedDate());
}

void TagPane::showSums(QDate inMonth)
{
    m_sums->setText(
        sumsText(chosenTagShown(), sumTag(m_table, m_index, m_chosen, inMonth), inMonth));
    // An empty label is hidden, so that it takes no room above the days.
    m_sums->setVisible(!m_sums->text().isEmpty());
}

void TagPane::findNext()
{
    step(true);
}

void TagPane::findPrevious()
{
    step(false);
}

void TagPane::step(bool forward)
{
    // Changes still waiting for the timer are taken in first, so the step does not go by outdated
    // days.
    if (m_delay.isActive())
        refresh();
    if (m_chosen.isEmpty() || m_results.days().empty())
        return;
    std::vector<QDate> days;
    days.reserve(m_results.days().size());
    for (const find::DayMatch &m : m_results.days())
        days.push_back(m.day);
    // The search starts from the day selected in the grid, not from the row current in the list,
    // so it follows the user when they move in the calendar.
    const QDate from = m_grid.selectedDate();
    const auto found
        = forward ? find::nextMatchDay(days, from) : find::previousMatchDay(days, from);
    if (found)
        chooseRow(int(found->index));
}

void TagPane::chooseRow(int row)
{
    // An invalid model index has row -1 and ends here.
    if (row < 0 || row >= int(m_results.days().size()))
        return;
    // Moving the current row in code raises neither clicked nor activated, so this does not call
    // itself again.
    m_days->setCurrentIndex(m_results.index(row));
    const find::DayMatch &m = m_results.days()[std::size_t(row)];
    // The sums take the row's own date, since the grid may still stand on another day until
    // dayChosen is handled.
    showSums(m.day);
    emit dayChosen(m.day, m.match);
}

} // namespace tags
