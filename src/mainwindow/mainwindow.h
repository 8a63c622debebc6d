// MainWindow: the program's one window, the month grid, the day and To Do panes and the menus,
// wired to the open calendar that it owns.
#pragma once

#include "exchange/exchangecommands.h"
#include "notes/datafile.h"
#include "opencalendar.h"
#include "printing/printcommands.h"

#include <QDate>
#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class QUndoStack;

namespace events {
enum class AnnualEventCommand;
struct AnnualEventChange;
} // namespace events

namespace find {
class FindAndGo;
}

namespace grid {
class MonthGrid;
}

namespace mainwindow {
class SafeKeeping;
}

namespace editor {
class BulletedTextEdit;
}

namespace undo {
class NoteChangeCommand;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `arguments` are the program's arguments after its name, Qt's own options removed; the
    // grid's weeks start on firstDayOfWeek.
    explicit MainWindow(const QStringList &arguments, Qt::DayOfWeek firstDayOfWeek = Qt::Sunday,
        QWidget *parent = nullptr);
    ~MainWindow() override;

    const QString &dataFilePath() const { return m_calendar.dataFilePath(); }
    const notes::NoteTable &notes() const { return m_calendar.notes(); }
    QDate selectedDate() const;
    // The data file is open in another copy of the program and the user chose not to open it
    // here: the program ends without touching anything.
    bool declinedToOpen() const { return m_declinedToOpen; }

public slots:
    // The title, the headings, the annual-event items and the day editor for the selected day.
    void refreshSelectedDay();
    // The day editor's text into the note table, at every change of it.
    void storeDayNote();
    // Writes the data file. False when nothing was written (the user kept an unreadable file,
    // or the save failed and the user was told).
    bool save();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createPanes();
    void createActions();
    // The Edit and Go menus before `before`, the find pane and the grid's page keys.
    void createFindAndGo(QMenu *before);
    QAction *addMenuAction(QMenu *menu, const char *name, const QString &text);
    // Undo and Redo of the annual events, first in the Edit menu.
    void addUndoActions(QMenu *edit);
    // F6 and Shift+F6: the keyboard from pane to pane, since Tab stays inside an editor.
    void createPaneKeys();
    void focusPane(int step);

    void loadDayNote();
    // Lays out the three panes for the client area and draws the month grid again.
    void layOutPanes();
    // True when the program may end: the closing question, and the save on Yes.
    bool maybeClose();

    void centreOnScreen();
    void applyStoredGeometry(const notes::DataFileHeader &header);
    // The available part of the screen at `position`, or of the primary screen.
    QRect availableAround(const QPoint &position) const;
    std::optional<notes::WindowGeometry> geometryToStore() const;
    QMargins frameMargins() const;
    QSize innerSizeFor(const QSize &outer) const;
    void setOuterSize(const QSize &outer);
    void fitToOuterSizeOnceFramed();

    void runAnnualEventCommand(events::AnnualEventCommand command);
    // The change as one command on the undo stack, applied by pushing it.
    void applyAnnualEvent(const events::AnnualEventChange &change);
    // The command onto the undo stack, which applies it; nothing when there is no command.
    void pushNoteChange(std::unique_ptr<undo::NoteChangeCommand> command);
    // After a command changed the notes: the grid, the day editor and the title show them.
    void showCommandApplied(const undo::NoteChangeCommand &command, bool undone);
    void print();
    void saveMonthAsPdf();
    // Calendar > Export... and Import... (mainwindow_exchange.cpp).
    void exportNotes();
    void importNotes();

    mainwindow::OpenCalendar m_calendar;
    // The annual events added and removed and the imports, to undo and redo; Save leaves it as it
    // is and marks the notes saved at its index.
    QUndoStack *m_undoStack = nullptr;
    // The printer chosen in the print dialog, kept while the program runs.
    printing::PrintCommands m_printCommands;
    // The last export choice and folder, kept while the program runs.
    exchange::ExchangeSession m_exchangeSession;
    // The lock, the recovery file, backups and the merge at Save, the ends by signal.
    std::unique_ptr<mainwindow::SafeKeeping> m_safeKeeping;
    bool m_declinedToOpen = false;

    QFrame *m_gridPane = nullptr;
    QFrame *m_dayPane = nullptr;
    QFrame *m_todoPane = nullptr;
    QLabel *m_monthTitle = nullptr;
    grid::MonthGrid *m_monthGrid = nullptr;
    QToolButton *m_previousMonthButton = nullptr;
    QToolButton *m_nextMonthButton = nullptr;
    QLabel *m_dayHeading = nullptr;
    editor::BulletedTextEdit *m_dayEditor = nullptr;
    QLabel *m_todoHeading = nullptr;
    editor::BulletedTextEdit *m_todoEditor = nullptr;

    QAction *m_addOnSameDateAction = nullptr;
    QAction *m_addOnNthWeekdayAction = nullptr;
    QAction *m_addOnFourthWeekdayAction = nullptr;
    QAction *m_addOnNthLastWeekdayAction = nullptr;
    QAction *m_removeEventAction = nullptr;
    find::FindAndGo *m_findAndGo = nullptr;

    // While the day editor is given the selected day's note, its changes are not typing.
    bool m_loadingDayNote = false;
    // The outer size read from the data file, applied again once the frame is known.
    std::optional<QSize> m_outerSizeToKeep;
    // The geometry read from the data file, saved as it was while the window stays where it
    // was placed (m_placedFrame, the frame rectangle after fitting it onto the screen).
    std::optional<notes::WindowGeometry> m_keptGeometry;
    QRect m_placedFrame;
};
