// The Edit menu (the focused editor's Cut, Copy, Paste and Select All, and Find) and the Go
// menu, with the find pane, the dialogs they open and the grid's PgUp, PgDown, Home and End.
// The window gives what it owns as callbacks, so none of this knows the window.
#pragma once

#include "findpane.h"
#include "matcher.h"
#include "notes/notetable.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QTextEdit;

namespace find {

struct WindowHooks
{
    std::function<QDate()> selectedDate;
    // Selects the day, showing its month, as a click on it does.
    std::function<void(QDate)> selectDate;
    std::function<QString()> toDoText;
    // The day's note and the To Do list, for putting a match selected into them.
    std::function<QTextEdit *()> dayEditor;
    std::function<QTextEdit *()> toDoEditor;
};

// Selects characters [start, start + length) of the paragraph lineNumber.
void selectMatch(QTextEdit &editor, const LineMatch &match);

class FindAndGo : public QObject
{
    Q_OBJECT
public:
    // Adds the Edit and Go menus to the window's menu bar before `before` (the Help menu) and
    // the find pane, hidden, under the window's panes.
    FindAndGo(const notes::NoteTable &table, WindowHooks hooks, QMainWindow &window, QMenu *before);

    // PgUp and PgDown step the month, Home and End go to the first and last day of the month,
    // while `grid` has focus.
    void watchGridKeys(QWidget *grid);

    // A note or the To Do list changed.
    void notesChanged();

    FindPane *pane() const { return m_pane; }
    // The Edit menu, for the window to add its own editing commands to.
    QMenu *editMenu() const { return m_editMenu; }
    // The height the open pane added to the window, which the window's stored size leaves out.
    int heightAddedByPane() const { return m_grownBy; }

    void goToToday();
    void goToDate();
    void showOnThisDay();
    void stepMonth(int step);
    void stepYear(int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createEditMenu(QMenu *before);
    void createGoMenu(QMenu *before);
    QAction *addAction(QMenu *menu, const char *objectName, const QString &text,
        const QKeySequence &keys, const QString &tip, std::function<void()> act);
    void openPane();
    void closePane();
    void showMatch(QDate day, const LineMatch &match);
    void updateEditActions();
    void forFocusedEditor(const char *slot);

    const notes::NoteTable &m_table;
    WindowHooks m_hooks;
    QMainWindow &m_window;
    FindPane *m_pane = nullptr;
    QDockWidget *m_dock = nullptr;
    QPointer<QWidget> m_focusBeforePane;
    int m_grownBy = 0; // the window's height added for the open pane
    QWidget *m_grid = nullptr;
    QMenu *m_editMenu = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_selectAll = nullptr;
};

} // namespace find
