// The Edit and Go menus and what their items do.
#include "findandgo.h"

#include "datesteps.h"
#include "gotodatedialog.h"
#include "onthisdaywindow.h"
#include "platform/clock.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>

namespace find {

namespace {

// The editors that Cut, Copy, Paste and Select All work on.
bool isEditor(const QWidget *w)
{
    // qobject_cast gives null for null, so having no focused widget counts as having no editor.
    return qobject_cast<const QTextEdit *>(w) || qobject_cast<const QLineEdit *>(w);
}

// Gives, for example, "Select today's date (Ctrl+T)", with the keys written as the platform writes
// them.
QString withKeys(const QString &tip, const QKeySequence &keys)
{
    return keys.isEmpty()
        ? tip
        : QStringLiteral("%1 (%2)").arg(tip, keys.toString(QKeySequence::NativeText));
}

} // namespace

// The match was found in the text as it was at the search. A paragraph that no longer exists
// leaves the editor's selection alone.
void selectMatch(QTextEdit &editor, const LineMatch &match)
{
    const QTextBlock block = editor.document()->findBlockByNumber(match.lineNumber);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    // The offsets count from the paragraph's start, the cursor's positions from the document's. In
    // a paragraph that begins at 120, a match at 5 of length 3 selects 125 to 128: the first call
    // sets the anchor, the second moves the end.
    cursor.setPosition(block.position() + int(match.start));
    cursor.setPosition(block.position() + int(match.start + match.length), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
}

// The window is the parent and deletes this object. The table and the window are held by reference
// and must outlive it.
FindAndGo::FindAndGo(
    const notes::NoteTable &table, WindowHooks hooks, QMainWindow &window, QMenu *before)
    : QObject(&window)
    , m_table(table)
    , m_hooks(std::move(hooks))
    , m_window(window)
{
    setObjectName(QStringLiteral("findAndGo"));
    // Uses m_hooks, not the parameter, which has been moved from by now.
    m_pane = new FindPane(m_table, m_hooks.toDoText, m_hooks.selectedDate);
    // A dock under the central widget: the panes above keep their places and give up height.
    m_dock = new QDockWidget(&window);
    m_dock->setObjectName(QStringLiteral("findDock"));
    m_dock->setWindowTitle(tr("Find"));
    m_dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget in place of the title bar leaves the dock without one.
    m_dock->setTitleBarWidget(new QWidget(m_dock));
    m_dock->setWidget(m_pane);
    window.addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    m_dock->hide();

    connect(m_pane, &FindPane::dayChosen, this, &FindAndGo::showMatch);
    // A hook may return no editor; the match is then not shown.
    connect(m_pane, &FindPane::toDoChosen, this, [this](const LineMatch &match) {
        if (QTextEdit *editor = m_hooks.toDoEditor())
            selectMatch(*editor, match);
    });
    connect(m_pane, &FindPane::closeRequested, this, &FindAndGo::closePane);
    connect(qApp, &QApplication::focusChanged, this, &FindAndGo::updateEditActions);

    // Both menus are inserted before the same item, so this order puts Edit to the left of Go.
    createEditMenu(before);
    createGoMenu(before);
    // focusChanged tells changes only, so the first state is set here, once createEditMenu has
    // made the four actions.
    updateEditActions();
}

// The menu owns the action. As this object is the connection's context, act is no longer called
// once the object is gone, so it may capture this.
QAction *FindAndGo::addAction(QMenu *menu, const char *objectName, const QString &text,
    const QKeySequence &keys, const QString &tip, std::function<void()> act)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(keys);
    action->setToolTip(withKeys(tip, keys));
    connect(action, &QAction::triggered, this, std::move(act));
    return action;
}

void FindAndGo::createEditMenu(QMenu *before)
{
    auto *edit = new QMenu(tr("&Edit"), &m_window);
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->setToolTipsVisible(true);
    // With no menu to insert before, a null action puts the menu at the end of the bar.
    m_window.menuBar()->insertMenu(before ? before->menuAction() : nullptr, edit);
    m_editMenu = edit;
    m_cut = addAction(edit, "cutAction", tr("Cu&t"), QKeySequence::Cut, tr("Cut the selected text"),
        [this] { forFocusedEditor("cut"); });
    m_copy = addAction(edit, "copyAction", tr("&Copy"), QKeySequence::Copy,
        tr("Copy the selected text"), [this] { forFocusedEditor("copy"); });
    m_paste = addAction(edit, "pasteAction", tr("&Paste"), QKeySequence::Paste,
        tr("Paste at the cursor"), [this] { forFocusedEditor("paste"); });
    m_selectAll = addAction(edit, "selectAllAction", tr("Select &All"), QKeySequence::SelectAll,
        tr("Select the whole text"), [this] { forFocusedEditor("selectAll"); });
    edit->addSeparator();
    addAction(edit, "findAction", tr("&Find..."), QKeySequence::Find,
        tr("Find a word in every day's note and the To Do list"), [this] { openPane(); });
    // Works with the pane hidden too: it steps with the text still in the field and does nothing
    // when that is empty.
    addAction(edit, "findNextAction", tr("Find &Next"), QKeySequence::FindNext,
        tr("The next day that holds the word"), [this] { m_pane->findNext(); });
    addAction(edit, "findPreviousAction", tr("Find Pre&vious"), QKeySequence::FindPrevious,
        tr("The previous day that holds the word"), [this] { m_pane->findPrevious(); });
}

void FindAndGo::createGoMenu(QMenu *before)
{
    auto *go = new QMenu(tr("&Go"), &m_window);
    go->setObjectName(QStringLiteral("goMenu"));
    go->setToolTipsVisible(true);
    m_window.menuBar()->insertMenu(before ? before->menuAction() : nullptr, go);
    addAction(go, "goTodayAction", tr("&Today"), QKeySequence(Qt::CTRL | Qt::Key_T),
        tr("Select today's date"), [this] { goToToday(); });
    addAction(go, "goDateAction", tr("&Date..."), QKeySequence(Qt::CTRL | Qt::Key_G),
        tr("Select a date you type or pick"), [this] { goToDate(); });
    go->addSeparator();
    addAction(go, "previousMonthAction", tr("&Previous Month"),
        QKeySequence(Qt::CTRL | Qt::Key_PageUp), tr("The month before"), [this] { stepMonth(-1); });
    addAction(go, "nextMonthAction", tr("&Next Month"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
        tr("The month after"), [this] { stepMonth(1); });
    addAction(go, "previousYearAction", tr("Previous &Year"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp), tr("The same day a year before"),
        [this] { stepYear(-1); });
    addAction(go, "nextYearAction", tr("Next Y&ear"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown), tr("The same day a year after"),
        [this] { stepYear(1); });
    go->addSeparator();
    addAction(go, "onThisDayAction", tr("On This &Day"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), tr("This day's notes in the other years"),
        [this] { showOnThisDay(); });
}

// QTextEdit and QLineEdit share no base class with these slots, so the slot is called by name. The
// name must be one that both classes have, as a wrong one fails only at run time.
void FindAndGo::forFocusedEditor(const char *slot)
{
    QWidget *focus = QApplication::focusWidget();
    if (isEditor(focus))
        QMetaObject::invokeMethod(focus, slot);
}

// Disabling an action also turns off its shortcut while the focus is outside an editor.
void FindAndGo::updateEditActions()
{
    const bool editor = isEditor(QApplication::focusWidget());
    for (QAction *a : {m_cut, m_copy, m_paste, m_selectAll})
        a->setEnabled(editor);
}

// Also runs when the pane is already open; then the window keeps its size and the field gets the
// focus with its text selected.
void FindAndGo::openPane()
{
    QWidget *focus = QApplication::focusWidget();
    // Find pressed inside the pane must not replace the remembered widget, or closing would try to
    // return the focus to the pane itself.
    if (!focus || !m_dock->isAncestorOf(focus))
        m_focusBeforePane = focus;
    if (!m_dock->isVisible()) {
        // The window grows by the pane, so the grid and the editors keep their places and
        // sizes; a maximized window has no room and gives the pane its panes' height instead.
        // Measured before the pane shows: a window lower than the least one with the pane
        // grows at once, and then by more than the pane's height.
        const int before = m_window.height();
        m_dock->show();
        m_grownBy = 0;
        if (!(m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            // A window 600 high, with a pane of 200 and a separator of 4, is asked to become 804
            // high.
            m_window.resize(m_window.width(),
                before + m_dock->sizeHint().height()
                    + m_window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent));
            // Measured instead of taken from the request, since the window's limits can give
            // another height; closePane takes off just this much.
            m_grownBy = m_window.height() - before;
        }
        // Asks for the pane's own height in the dock area, so that the added room goes to the
        // pane.
        m_window.resizeDocks({m_dock}, {m_dock->sizeHint().height()}, Qt::Vertical);
    }
    m_pane->open();
}

void FindAndGo::closePane()
{
    m_dock->hide();
    // A window maximized or made full screen since the pane opened keeps its size.
    if (m_grownBy > 0 && !(m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        m_window.layout()->activate(); // the least height without the pane, for a low window
        m_window.resize(m_window.width(), m_window.height() - m_grownBy);
    }
    // Cleared even when the window wasn't shrunk, so heightAddedByPane tells 0 for a closed pane.
    m_grownBy = 0;
    // The QPointer is null if the widget was deleted while the pane was open.
    if (m_focusBeforePane)
        m_focusBeforePane->setFocus(Qt::OtherFocusReason);
}

// The day is selected before the editor is asked for and the match is set, because the offsets
// belong to that day's note.
void FindAndGo::showMatch(QDate day, const LineMatch &match)
{
    m_hooks.selectDate(day);
    if (QTextEdit *editor = m_hooks.dayEditor())
        selectMatch(*editor, match);
}

void FindAndGo::notesChanged()
{
    m_pane->notesChanged();
}

void FindAndGo::goToToday()
{
    m_hooks.selectDate(platform::today());
}

void FindAndGo::goToDate()
{
    // exec blocks until the dialog closes, so it can live on the stack; a cancelled one changes
    // nothing.
    GoToDateDialog dialog(m_hooks.selectedDate(), &m_window);
    if (dialog.exec() == QDialog::Accepted)
        m_hooks.selectDate(dialog.chosenDate());
}

void FindAndGo::showOnThisDay()
{
    OnThisDayWindow window(m_table, m_hooks.selectedDate(), &m_window);
    // The signal is handled while exec still runs, so the main window can follow a chosen day with
    // this window open.
    connect(&window, &OnThisDayWindow::daySelected, this,
        [this](QDate day) { m_hooks.selectDate(day); });
    window.exec();
}

// An unchanged date means the step left the range or led back to the selected day, and the hook is
// not called.
void FindAndGo::stepMonth(int step)
{
    const QDate selected = m_hooks.selectedDate();
    const QDate moved = monthStep(selected, step, platform::today());
    if (moved != selected)
        m_hooks.selectDate(moved);
}

void FindAndGo::stepYear(int step)
{
    const QDate selected = m_hooks.selectedDate();
    const QDate moved = yearStep(selected, step);
    if (moved != selected)
        m_hooks.selectDate(moved);
}

// Watches one grid: after a second call, events of the earlier one pass through unhandled.
void FindAndGo::watchGridKeys(QWidget *grid)
{
    m_grid = grid;
    grid->installEventFilter(this);
}

bool FindAndGo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys of the numeric keypad carry KeypadModifier and count as plain ones. With Ctrl, Shift or
    // Alt the key is left to the grid and the shortcuts.
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    const QDate selected = m_hooks.selectedDate();
    switch (key->key()) {
    case Qt::Key_PageUp:
        stepMonth(-1);
        return true;
    case Qt::Key_PageDown:
        stepMonth(1);
        return true;
    case Qt::Key_Home:
        // The key is consumed even when the day is already the first, so the grid doesn't act on
        // it as well.
        if (firstDayOfMonth(selected) != selected)
            m_hooks.selectDate(firstDayOfMonth(selected));
        return true;
    case Qt::Key_End:
        if (lastDayOfMonth(selected) != selected)
            m_hooks.selectDate(lastDayOfMonth(selected));
        return true;
    default:
        // False lets the grid handle the key, such as an arrow.
        return false;
    }
}

} // namespace find
