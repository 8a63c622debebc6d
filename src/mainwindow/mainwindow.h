// MainWindow: the program's one window, the month grid, the day and To Do panes and the menus,
// bound to the calendar document that it owns.
#pragma once

#include "calendar/calendar.h"
#include "calendar/calendarfile.h"
#include "modules/exchangefeature.h"
#include "modules/featuremodule.h"
#include "modules/printingfeature.h"
#include "notes/datafile.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;
class QMenu;
class QSessionManager;
class QToolButton;
class QUndoStack;

namespace events {
enum class AnnualEventCommand;
struct AnnualEventChange;
} // namespace events

namespace find {
class DateNavigator;
class FindController;
} // namespace find

namespace grid {
class MonthGrid;
}

namespace tags {
class TagPane;
}

namespace mainwindow {
class SafeKeeping;
class SyncFolder;
} // namespace mainwindow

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

    const QString &dataFilePath() const { return m_file.dataFile(); }
    const calendar::Calendar &calendar() const { return m_calendar; }
    const notes::NoteTable &notes() const { return m_calendar.notes(); }
    QDate selectedDate() const;
    // The data file is open in another copy of the program and the user chose not to open it
    // here: the program ends without touching anything.
    bool declinedToOpen() const { return m_declinedToOpen; }
    // A Save begun by Ctrl+S is still writing, or its result is not yet taken in.
    bool saveInProgress() const { return m_file.isSaving(); }

signals:
    // Once, when the window's first frame is on the screen: what it does not show can follow.
    void firstPainted();

public slots:
    // The title, the headings, the annual-event items and the day editor for the selected day.
    void refreshSelectedDay();
    // The day editor's text into the calendar, at every change of it.
    void storeDayNote();
    // Writes the data file. False when nothing was written (the user kept an unreadable file,
    // or the save failed and the user was told).
    bool save();
    // Ctrl+S: the same while the window goes on answering; typing meanwhile is left unsaved.
    void startSave();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createPanes();
    // The editors and the grid follow the calendar, and typing goes into it
    // (mainwindow_document.cpp).
    void bindEditorsToCalendar();
    static void keepBulleted(editor::BulletedTextEdit &editor);
    // The find pane's controller and the date navigator, whose slots the menus call.
    void createFindAndDateNavigation();
    // The tag pane in the find pane's dock, made when first opened (a hidden pane is no part
    // of the first frame), and its rename and removal as commands (mainwindow_tags.cpp).
    tags::TagPane &tagPane();
    void openTags();
    void renameTag(const QString &key);
    void removeTag(const QString &key);
    // The year overview opened with the days of the tag shaded.
    void shadeTag(const QString &key);
    // F3 and Shift+F3: through the days of the chosen tag while the tag pane is the one in
    // the dock, else through the days that hold what find looks for.
    void stepFound(bool forward);
    // Every action and menu (mainwindow_actions.cpp).
    void createActions();
    void createCalendarMenu();
    // Set, Change and Remove Password, each enabled while it applies.
    void createPasswordActions(QMenu *calendar);
    void createEditMenu();
    void createGoMenu();
    // Cut, Copy, Paste and Select All work on the editor that has the keyboard, and are
    // enabled by its selection.
    void followEditorFocus(QWidget *old, QWidget *now);
    void updateEditActions();
    void focusPane(int step);

    void loadDayNote();
    // The calendar's To Do list into its editor, unless the editor holds it already: an editor
    // whose text is the same keeps its cursor and its undo of typing.
    void showToDo();
    // After the calendar was replaced (read again, merged, recovered).
    void showReloaded();
    // Lays out the three panes for the client area and draws the month grid again.
    void layOutPanes();
    // True when the program may end: the closing question, and the save on Yes.
    bool maybeClose();
    // The end of the session: the closing question when the session manager allows it.
    void commitData(QSessionManager &manager);

    // The least size that keeps the headings whole and the grid's columns apart.
    void keepLeastSize();
    void centreOnScreen();
    void applyStoredGeometry(const std::array<std::optional<double>, 4> &stored);
    // The available part of the screen at `position`, or of the primary screen.
    QRect availableAround(const QPoint &position) const;
    std::optional<notes::WindowGeometry> geometryToStore() const;
    // The window's geometry into the calendar, as Save will write it.
    void storeGeometry();
    QMargins frameMargins() const;
    QSize innerSizeFor(const QSize &outer) const;
    void setOuterSize(const QSize &outer);
    void fitToOuterSizeOnceFramed();

    void runAnnualEventCommand(events::AnnualEventCommand command);
    // The change as one command on the undo stack, applied by pushing it.
    void applyAnnualEvent(const events::AnnualEventChange &change);
    // The command onto the undo stack, which applies it; nothing when there is no command.
    void pushNoteChange(std::unique_ptr<undo::NoteChangeCommand> command);
    // After an undo or redo moved the stack's index: the days the command left alone, told.
    void tellSkippedDays(int index);
    void print();
    void saveMonthAsPdf();
    // Calendar > Export... and Import... (mainwindow_exchange.cpp).
    void exportNotes();
    void importNotes();

    // What the window shows and Save writes: the notes, the To Do list, the geometry and
    // whether anything is unsaved.
    calendar::Calendar m_calendar;
    // The calendar's files: load, lock, recovery file, change watch, merge, backups, save.
    calendar::CalendarFile m_file;
    // The annual events added and removed and the imports, to undo and redo; Save leaves it as it
    // is and marks the notes saved at its index.
    QUndoStack *m_undoStack = nullptr;
    int m_undoIndex = 0; // the stack's index before its last move
    // Printing and Export/Import, loaded at their first command; each keeps its choices (the
    // printer, the last export choice and folder) while the program runs.
    modules::LazyFeature<modules::PrintingFeature> m_printing{QStringLiteral("printing")};
    modules::LazyFeature<modules::ExchangeFeature> m_exchange{QStringLiteral("exchange")};
    // The file service's questions and messages, the ends by signal.
    std::unique_ptr<mainwindow::SafeKeeping> m_safeKeeping;
    // The folder of one file per day and item that a sync tool pairs with a server.
    std::unique_ptr<mainwindow::SyncFolder> m_syncFolder;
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
    QAction *m_cutAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_selectAllAction = nullptr;
    // The editor that the clipboard commands work on, and its selection's connection.
    QPointer<QTextEdit> m_textEditor;
    QPointer<QLineEdit> m_lineEditor;
    QMetaObject::Connection m_editorSelection;
    find::FindController *m_find = nullptr;
    find::DateNavigator *m_navigator = nullptr;
    tags::TagPane *m_tagPane = nullptr;

    // While an editor's text goes into the calendar or comes from it: the change that this
    // brings back from the other side is no new one.
    bool m_syncingDayNote = false;
    bool m_syncingToDo = false;
    // The outer size read from the data file, applied again once the frame is known.
    std::optional<QSize> m_outerSizeToKeep;
    // The geometry read from the data file, saved as it was while the window stays where it
    // was placed (m_placedFrame, the frame rectangle after fitting it onto the screen).
    std::optional<notes::WindowGeometry> m_keptGeometry;
    QRect m_placedFrame;
};
