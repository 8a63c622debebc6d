// FindController: the find pane's dock, its opening and closing, and a match shown.
#include "findcontroller.h"

#include "calendar/calendar.h"
#include "grid/monthgrid.h"

#include <QApplication>
#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>

namespace find {

void selectMatch(QTextEdit &editor, const LineMatch &match)
{
    const QTextBlock block = editor.document()->findBlockByNumber(match.lineNumber);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + int(match.start));
    cursor.setPosition(block.position() + int(match.start + match.length), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
}

FindController::FindController(const calendar::Calendar &calendar, grid::MonthGrid &grid,
    QTextEdit &dayEditor, QTextEdit &toDoEditor, QMainWindow &window)
    : QObject(&window)
    , m_calendar(calendar)
    , m_grid(grid)
    , m_dayEditor(dayEditor)
    , m_toDoEditor(toDoEditor)
    , m_window(window)
{
    setObjectName(QStringLiteral("findController"));
}

void FindController::makePane()
{
    // Made when first opened: a hidden pane is no part of the window's first frame.
    m_pane = new FindPane(m_calendar, m_grid);
    // A dock under the central widget: the panes above keep their places and give up height.
    m_dock = new QDockWidget(&m_window);
    m_dock->setObjectName(QStringLiteral("findDock"));
    m_dock->setWindowTitle(tr("Find"));
    m_dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_dock->setTitleBarWidget(new QWidget(m_dock));
    m_pages = new QStackedWidget(m_dock);
    m_pages->addWidget(m_pane);
    m_dock->setWidget(m_pages);
    m_window.addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    m_dock->hide();

    connect(m_pane, &FindPane::dayChosen, this, &FindController::showMatch);
    connect(m_pane, &FindPane::toDoChosen, this,
        [this](const LineMatch &match) { selectMatch(m_toDoEditor, match); });
    connect(m_pane, &FindPane::closeRequested, this, &FindController::closePane);
}

void FindController::addPage(QWidget *page)
{
    if (!m_pane)
        makePane();
    m_pages->addWidget(page);
}

QWidget *FindController::currentPage() const
{
    return m_pages ? m_pages->currentWidget() : nullptr;
}

void FindController::openPane()
{
    if (!m_pane)
        makePane();
    showDock();
    m_pages->setCurrentWidget(m_pane);
    m_pane->open();
}

void FindController::openPage(QWidget *page)
{
    showDock();
    m_pages->setCurrentWidget(page);
}

void FindController::showDock()
{
    QWidget *focus = QApplication::focusWidget();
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
            m_window.resize(m_window.width(),
                before + m_dock->sizeHint().height()
                    + m_window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent));
            m_grownBy = m_window.height() - before;
        }
        m_window.resizeDocks({m_dock}, {m_dock->sizeHint().height()}, Qt::Vertical);
        emit heightAddedChanged();
    }
}

void FindController::closePane()
{
    if (!m_dock)
        return;
    m_dock->hide();
    if (m_grownBy > 0 && !(m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        m_window.layout()->activate(); // the least height without the pane, for a low window
        m_window.resize(m_window.width(), m_window.height() - m_grownBy);
    }
    m_grownBy = 0;
    emit heightAddedChanged();
    if (m_focusBeforePane)
        m_focusBeforePane->setFocus(Qt::OtherFocusReason);
}

// Before the pane was first opened its field is empty, and nothing is found.
void FindController::findNext()
{
    if (m_pane)
        m_pane->findNext();
}

void FindController::findPrevious()
{
    if (m_pane)
        m_pane->findPrevious();
}

void FindController::showMatch(QDate day, const LineMatch &match)
{
    m_grid.setSelectedDate(day);
    selectMatch(m_dayEditor, match);
}

} // namespace find
