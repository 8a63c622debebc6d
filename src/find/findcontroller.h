// FindController: the find pane under the window's panes, in a dock that the window grows by,
// and a match chosen in it put selected into the day editor or the To Do list. It offers
// slots; the window builds the Edit menu's items for them. Other panes of the same kind (the
// tags) take the find pane's place in the dock.
#pragma once

#include "findpane.h"
#include "matcher.h"

#include <QObject>
#include <QPointer>

class QDockWidget;
class QStackedWidget;
class QMainWindow;
class QTextEdit;

namespace calendar {
class Calendar;
}

namespace grid {
class MonthGrid;
}

namespace find {

// Selects characters [start, start + length) of the paragraph lineNumber.
void selectMatch(QTextEdit &editor, const LineMatch &match);

class FindController : public QObject
{
    Q_OBJECT
public:
    // Searches the calendar's notes and To Do list from the grid's selected day, in a pane that
    // it adds to `window` when first opened. The match goes into the day editor once the grid
    // shows its day.
    FindController(const calendar::Calendar &calendar, grid::MonthGrid &grid, QTextEdit &dayEditor,
        QTextEdit &toDoEditor, QMainWindow &window);

    // The height the open pane added to the window, which the window's stored size leaves out.
    int heightAddedByPane() const { return m_grownBy; }
    // Another pane for the dock, shown in the find pane's place by openPage().
    void addPage(QWidget *page);
    // The pane that the dock shows, or showed last; none before the dock was first made.
    QWidget *currentPage() const;

signals:
    // The pane opened or closed: heightAddedByPane() changed.
    void heightAddedChanged();

public slots:
    void openPane();
    // Opens the dock with `page`, one added by addPage(), in it.
    void openPage(QWidget *page);
    void closePane();
    void findNext();
    void findPrevious();

private:
    void makePane();
    // Shows the dock, the window grown by it, and remembers where the focus was.
    void showDock();
    void showMatch(QDate day, const LineMatch &match);

    const calendar::Calendar &m_calendar;
    grid::MonthGrid &m_grid;
    QTextEdit &m_dayEditor;
    QTextEdit &m_toDoEditor;
    QMainWindow &m_window;
    FindPane *m_pane = nullptr;
    QDockWidget *m_dock = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPointer<QWidget> m_focusBeforePane;
    int m_grownBy = 0; // the window's height added for the open pane
};

} // namespace find
