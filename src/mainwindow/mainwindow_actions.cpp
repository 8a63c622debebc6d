// MainWindow: every action and menu of the window, built in one place, each calling a slot of
// the window or of a feature; and the Edit menu's clipboard commands, which follow the editor
// that has the keyboard.
#include "about/aboutdialog.h"
#include "about/referencedialog.h"
#include "events/annualeventdialog.h"
#include "find/datenavigator.h"
#include "find/findcontroller.h"
#include "loginreminder.h"
#include "mainwindow.h"
#include "platform/plaintextbox.h"
#include "safekeeping.h"
#include "syncfolder.h"
#include "yearoverview/yearoverview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QUndoStack>

namespace {

// Makes one item at the end of the menu and hands it back, so that the caller can connect it or
// keep it. The menu owns the action. The name becomes its object name, by which findChild() can
// look it up. Keys and tip may be left out: an empty key sequence gives the item no shortcut.
QAction *addMenuAction(QMenu *menu, const char *name, const QString &text,
    const QKeySequence &keys = {}, const QString &tip = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // With no tip set, Qt makes the tool tip from the item's own text. A tip given with keys
    // carries them in brackets, in the platform's spelling: "Cut the selected text" with Ctrl+X
    // becomes "Cut the selected text (Ctrl+X)".
    if (!tip.isEmpty()) {
        action->setToolTip(keys.isEmpty()
                ? tip
                : QStringLiteral("%1 (%2)").arg(tip, keys.toString(QKeySequence::NativeText)));
    }
    return action;
}

// The bar owns the menu. Tool tips are switched on here because a QMenu does not show those of its
// actions by default.
QMenu *addMenu(QMenuBar *bar, const char *name, const QString &title)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setToolTipsVisible(true);
    return menu;
}

} // namespace

// The menus stand in the bar in the order of these calls: Calendar, Edit, Go, Help. The objects
// the menus connect to or ask for their state (m_safeKeeping, m_syncFolder, m_undoStack, m_find,
// m_navigator, m_monthGrid) must exist before this runs, so createFindAndDateNavigation() has to
// come first.
void MainWindow::createActions()
{
    createCalendarMenu();
    createEditMenu();
    createGoMenu();

    QMenu *help = addMenu(menuBar(), "helpMenu", tr("&Help"));
    connect(addMenuAction(help, "referenceAction", tr("&Dendra Calendar Reference...")),
        &QAction::triggered, this, [this] { about::ReferenceDialog::showModal(this); });
    help->addSeparator();
    connect(addMenuAction(help, "aboutAction", tr("&About Dendra Calendar...")),
        &QAction::triggered, this, [this] { about::AboutDialog::showModal(this); });

    // F6 and Shift+F6: the keyboard from pane to pane, since Tab stays inside an editor.
    const std::pair<const char *, QKeySequence> keys[]
        = {{"nextPaneAction", QKeySequence(Qt::Key_F6)},
            {"previousPaneAction", QKeySequence(Qt::SHIFT | Qt::Key_F6)}};
    for (const auto &[name, key] : keys) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        // These two actions are in no menu. A shortcut works only for an action that has been
        // added to some widget, so they are added to the window itself.
        QWidget::addAction(action);
        // F6 gives 1 and Shift+F6 gives -1. The lambda takes a copy of the step, since the table
        // is gone once this method returns.
        const int step = key == keys[0].second ? 1 : -1;
        connect(action, &QAction::triggered, this, [this, step] { focusPane(step); });
    }
}

void MainWindow::createCalendarMenu()
{
    QMenu *calendar = addMenu(menuBar(), "calendarMenu", tr("&Calendar"));
    // The items of this menu pass no tip, so a tool tip would only say the item's text again.
    calendar->setToolTipsVisible(false);
    // startSave() stores the window's geometry and leaves the writing to m_safeKeeping. The
    // closing of the window uses save() instead, whose result decides whether the window may go.
    connect(addMenuAction(calendar, "saveAction", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)),
        &QAction::triggered, this, &MainWindow::startSave);
    calendar->addSeparator();
    // Their texts name the selected day; refreshSelectedDay() gives them.
    m_addOnSameDateAction = addMenuAction(calendar, "addOnSameDateAction", QString());
    m_addOnNthWeekdayAction = addMenuAction(calendar, "addOnNthWeekdayAction", QString());
    m_addOnFourthWeekdayAction = addMenuAction(calendar, "addOnFourthWeekdayAction", QString());
    m_addOnNthLastWeekdayAction = addMenuAction(calendar, "addOnNthLastWeekdayAction", QString());
    calendar->addSeparator();
    m_removeEventAction = addMenuAction(calendar, "removeEventAction", QString());
    calendar->addSeparator();
    connect(
        addMenuAction(calendar, "printAction", tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P)),
        &QAction::triggered, this, &MainWindow::print);
    // Most desktops have no printer queue for files: the same page straight to a PDF file.
    connect(addMenuAction(calendar, "savePdfAction", tr("Save Month as PD&F...")),
        &QAction::triggered, this, &MainWindow::saveMonthAsPdf);
    connect(addMenuAction(calendar, "exportAction", tr("&Export...")), &QAction::triggered, this,
        &MainWindow::exportNotes);
    connect(addMenuAction(calendar, "importAction", tr("&Import...")), &QAction::triggered, this,
        &MainWindow::importNotes);
    connect(addMenuAction(calendar, "syncFolderAction", tr("S&ync Folder...")), &QAction::triggered,
        m_syncFolder.get(), &mainwindow::SyncFolder::choose);
    calendar->addSeparator();
    connect(addMenuAction(calendar, "openBackupsFolderAction", tr("Open &Backups Folder")),
        &QAction::triggered, m_safeKeeping.get(), &mainwindow::SafeKeeping::openBackupsFolder);
    // This call also runs refreshSelectedDay(), which gives the event actions above their texts,
    // so it must stay below the lines that make them.
    createPasswordActions(calendar);
    QAction *reminder = addMenuAction(calendar, "loginReminderAction", tr("Remind Me at &Login"));
    reminder->setCheckable(true);
    // The tick is set before toggled is connected. The other way round, showing a reminder that is
    // already on would set it up again at each start.
    reminder->setChecked(mainwindow::loginReminderIsOn());
    connect(reminder, &QAction::toggled, this, [this, reminder](bool on) {
        const platform::Outcome set = mainwindow::setLoginReminder(on, dataFilePath());
        if (set)
            return;
        // Reached only when the change failed: the tick goes back to what it was. Without the
        // blocker, setChecked() would send toggled again and call setLoginReminder() with the
        // opposite value. If turning it on fails, the item is unticked and the box gives the
        // reason.
        const QSignalBlocker unchanged(reminder);
        reminder->setChecked(!on);
        platform::plainTextBox(QMessageBox::Warning, this,
            QCoreApplication::translate("mainwindow::SafeKeeping", "Dendra Calendar"),
            (on ? tr("The reminder at login could not be set up: %1.")
                : tr("The reminder at login could not be removed: %1."))
                .arg(set.reason()));
    });
    calendar->addSeparator();
    // Goes through closeEvent() like the window's own close button, so maybeClose() still asks
    // about unsaved changes and can keep the window open.
    connect(addMenuAction(calendar, "exitAction", tr("E&xit")), &QAction::triggered, this,
        &QWidget::close);

    // Pairs the actions made above with their commands. It has to follow the lines that fill these
    // members, as it copies the pointers.
    const std::pair<QAction *, events::AnnualEventCommand> commands[]
        = {{m_addOnSameDateAction, events::AnnualEventCommand::AddOnSameDate},
            {m_addOnNthWeekdayAction, events::AnnualEventCommand::AddOnNthWeekday},
            {m_addOnFourthWeekdayAction, events::AnnualEventCommand::AddOnFourthWeekday},
            {m_addOnNthLastWeekdayAction, events::AnnualEventCommand::AddOnNthLastWeekday},
            {m_removeEventAction, events::AnnualEventCommand::Remove}};
    for (const auto &[action, command] : commands) {
        // The command is copied under its own name because C++17 does not let a lambda capture a
        // structured binding directly. runAnnualEventCommand() then shows the dialog and puts the
        // result on the undo stack.
        connect(action, &QAction::triggered, this,
            [this, command = command] { runAnnualEventCommand(command); });
    }
}

// Adds the password items and the idle lock, and keeps them in step with whether the diary is
// encrypted: each gets its state once here from m_file, and after that from encryptionChanged.
void MainWindow::createPasswordActions(QMenu *calendar)
{
    calendar->addSeparator();
    mainwindow::Passwords &passwords = m_safeKeeping->passwords();
    QAction *set = addMenuAction(calendar, "setPasswordAction", tr("Set Pass&word..."));
    QAction *change = addMenuAction(calendar, "changePasswordAction", tr("&Change Password..."));
    QAction *remove = addMenuAction(calendar, "removePasswordAction", tr("Re&move Password..."));
    connect(set, &QAction::triggered, &passwords, &mainwindow::Passwords::setPassword);
    connect(change, &QAction::triggered, &passwords, &mainwindow::Passwords::changePassword);
    connect(remove, &QAction::triggered, &passwords, &mainwindow::Passwords::removePassword);
    // A plain diary can only be given a password; an encrypted one can only have it changed or
    // removed. So either Set alone is enabled, or Change and Remove are.
    const auto follow = [this, set, change, remove](bool encrypted) {
        set->setEnabled(!encrypted);
        change->setEnabled(encrypted);
        remove->setEnabled(encrypted);
        refreshSelectedDay(); // the lock sign in the title
    };
    // Off by default, and for an encrypted diary only.
    QAction *idle = addMenuAction(calendar, "lockWhenIdleAction", tr("Loc&k When Idle"));
    idle->setCheckable(true);
    connect(idle, &QAction::toggled, &m_safeKeeping->idleLock(), &mainwindow::IdleLock::setEnabled);
    // The signal's bool goes straight into setEnabled(). The next line sets the state for the
    // diary as it is now, without waiting for a first signal.
    connect(&passwords, &mainwindow::Passwords::encryptionChanged, idle, &QAction::setEnabled);
    idle->setEnabled(m_file.isEncrypted());
    connect(&passwords, &mainwindow::Passwords::encryptionChanged, this, follow);
    // Called once by hand for the state at start. It needs the three actions above, and the event
    // actions that refreshSelectedDay() works on.
    follow(m_file.isEncrypted());
    // The sync folder keeps the notes in plain text: said when the diary becomes encrypted.
    connect(&passwords, &mainwindow::Passwords::encryptionChanged, this, [this](bool encrypted) {
        // Nothing is said when the password was removed, or when no sync folder is chosen, which
        // shows as an empty folder().
        if (!encrypted || !m_syncFolder || m_syncFolder->folder().isEmpty())
            return;
        platform::plainTextBox(QMessageBox::Information, this, tr("Sync Folder"),
            tr("The diary is encrypted from the next Save on, but its sync folder \"%1\" and the "
               "server it is paired with keep its notes in plain text. Turn the folder off with "
               "Calendar > Sync Folder... to keep them encrypted only.")
                .arg(QDir::toNativeSeparators(m_syncFolder->folder())));
    });
}

void MainWindow::createEditMenu()
{
    QMenu *edit = addMenu(menuBar(), "editMenu", tr("&Edit"));
    // The actions name the command: "&Undo Add Annual Event “Choir”". Their keys are window
    // shortcuts, which an editor with the focus takes for its own undo of typing first.
    QAction *undoAction = m_undoStack->createUndoAction(edit, tr("&Undo"));
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setShortcuts(QKeySequence::Undo);
    // Being the action's parent does not put it into the menu; this call does. The stack itself
    // enables the action and words its text as commands come and go. setShortcuts() takes all of
    // the platform's keys for the command, where addMenuAction() takes the first one only: Redo on
    // Windows answers to both Ctrl+Y and Ctrl+Shift+Z.
    edit->addAction(undoAction);
    QAction *redoAction = m_undoStack->createRedoAction(edit, tr("&Redo"));
    redoAction->setObjectName(QStringLiteral("redoAction"));
    redoAction->setShortcuts(QKeySequence::Redo);
    edit->addAction(redoAction);
    edit->addSeparator();

    m_cutAction = addMenuAction(
        edit, "cutAction", tr("Cu&t"), QKeySequence::Cut, tr("Cut the selected text"));
    connect(m_cutAction, &QAction::triggered, this, [this] {
        // followEditorFocus() sets these two pointers, and at most one of them is not null, as a
        // widget cannot be both a QTextEdit and a QLineEdit. With neither set, nothing happens.
        // Copy, Paste and Select All choose their editor in the same way.
        if (m_textEditor)
            m_textEditor->cut();
        else if (m_lineEditor)
            m_lineEditor->cut();
    });
    m_copyAction = addMenuAction(
        edit, "copyAction", tr("&Copy"), QKeySequence::Copy, tr("Copy the selected text"));
    connect(m_copyAction, &QAction::triggered, this, [this] {
        if (m_textEditor)
            m_textEditor->copy();
        else if (m_lineEditor)
            m_lineEditor->copy();
    });
    m_pasteAction = addMenuAction(
        edit, "pasteAction", tr("&Paste"), QKeySequence::Paste, tr("Paste at the cursor"));
    connect(m_pasteAction, &QAction::triggered, this, [this] {
        if (m_textEditor)
            m_textEditor->paste();
        else if (m_lineEditor)
            m_lineEditor->paste();
    });
    m_selectAllAction = addMenuAction(edit, "selectAllAction", tr("Select &All"),
        QKeySequence::SelectAll, tr("Select the whole text"));
    connect(m_selectAllAction, &QAction::triggered, this, [this] {
        if (m_textEditor)
            m_textEditor->selectAll();
        else if (m_lineEditor)
            m_lineEditor->selectAll();
    });
    edit->addSeparator();
    connect(addMenuAction(edit, "findAction", tr("&Find..."), QKeySequence::Find,
                tr("Find a word in every day's note and the To Do list")),
        &QAction::triggered, m_find, &find::FindController::openPane);
    // Goes through stepFound() and not straight to m_find, because the same keys step through the
    // tag pane while that is the page shown.
    connect(addMenuAction(edit, "findNextAction", tr("Find &Next"), QKeySequence::FindNext,
                tr("The next day that holds the word")),
        &QAction::triggered, this, [this] { stepFound(true); });
    connect(addMenuAction(edit, "findPreviousAction", tr("Find Pre&vious"),
                QKeySequence::FindPrevious, tr("The previous day that holds the word")),
        &QAction::triggered, this, [this] { stepFound(false); });

    connect(qApp, &QApplication::focusChanged, this, &MainWindow::followEditorFocus);
    // The signal tells only of later changes, so the widget that has the focus now is taken by
    // hand. This must come after the four clipboard actions are made, since updateEditActions()
    // uses them without a null check.
    followEditorFocus(nullptr, QApplication::focusWidget());
}

// Builds the date commands from a table, one row for each, then adds the year overview and the
// tags, which have other receivers. Ctrl+Page Up and Page Down step by a month; with Shift added,
// by a year.
void MainWindow::createGoMenu()
{
    QMenu *go = addMenu(menuBar(), "goMenu", tr("&Go"));
    const struct
    {
        const char *name;
        QString text;
        QKeySequence keys;
        QString tip;
        // A pointer to a member of DateNavigator, so a row can only name a slot of m_navigator. A
        // command of another object needs its own connect below the loop.
        void (find::DateNavigator::*slot)();
        // Sets the groups: a line follows Date... and another follows Next Year.
        bool separatorAfter;
    } items[] = {
        {"goTodayAction", tr("T&oday"), QKeySequence(Qt::CTRL | Qt::Key_T),
            tr("Select today's date"), &find::DateNavigator::goToToday, false},
        {"goDateAction", tr("&Date..."), QKeySequence(Qt::CTRL | Qt::Key_G),
            tr("Select a date you type or pick"), &find::DateNavigator::goToDate, true},
        {"previousMonthAction", tr("&Previous Month"), QKeySequence(Qt::CTRL | Qt::Key_PageUp),
            tr("The month before"), &find::DateNavigator::previousMonth, false},
        {"nextMonthAction", tr("&Next Month"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
            tr("The month after"), &find::DateNavigator::nextMonth, false},
        {"previousYearAction", tr("Previous Yea&r"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp), tr("The same day a year before"),
            &find::DateNavigator::previousYear, false},
        {"nextYearAction", tr("Next Y&ear"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown),
            tr("The same day a year after"), &find::DateNavigator::nextYear, true},
        {"onThisDayAction", tr("On This D&ay"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
            tr("This day's notes in the other years"), &find::DateNavigator::showOnThisDay, false},
    };
    for (const auto &item : items) {
        connect(addMenuAction(go, item.name, item.text, item.keys, item.tip), &QAction::triggered,
            m_navigator, item.slot);
        if (item.separatorAfter)
            go->addSeparator();
    }
    // shadeTag() finds this object again with findChild() under the name "yearOverview", so it
    // must remain a child of the window and keep that name.
    auto *overview = new yearoverview::YearOverview(m_calendar, *m_monthGrid, *this);
    connect(addMenuAction(go, "yearOverviewAction", tr("&Year Overview"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y),
                tr("The selected day's year at a glance, with how much was written")),
        &QAction::triggered, overview, &yearoverview::YearOverview::open);
    go->addSeparator();
    connect(addMenuAction(go, "tagsAction", tr("&Tags..."),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                tr("Every tag and the days that hold it")),
        &QAction::triggered, this, &MainWindow::openTags);
}

// Runs at each change of focus in the whole application and makes the newly focused widget the
// target of the clipboard commands. When it is not an editor, or is null because the focus went to
// another program, both pointers become null and the four commands are disabled.
void MainWindow::followEditorFocus(QWidget *, QWidget *now)
{
    // A menu opened by the keyboard takes the focus (one opened by the mouse does not): the
    // commands stay with the editor that had it.
    if (qobject_cast<QMenuBar *>(now) || qobject_cast<QMenu *>(now))
        return;
    // Ends the link to the editor left behind. Without it, links would pile up with each change of
    // focus, and an editor no longer in use would go on calling updateEditActions(). On the first
    // call there is no link yet, and disconnecting does nothing.
    disconnect(m_editorSelection);
    m_textEditor = qobject_cast<QTextEdit *>(now);
    m_lineEditor = qobject_cast<QLineEdit *>(now);
    // The two classes tell of a selection by different signals: copyAvailable comes when a
    // QTextEdit gains or loses one, selectionChanged whenever it changes in a QLineEdit.
    if (m_textEditor) {
        m_editorSelection = connect(
            m_textEditor, &QTextEdit::copyAvailable, this, &MainWindow::updateEditActions);
    } else if (m_lineEditor) {
        m_editorSelection = connect(
            m_lineEditor, &QLineEdit::selectionChanged, this, &MainWindow::updateEditActions);
    }
    updateEditActions();
}

// Enables each command by what the current editor allows. A read-only text with a selection gives
// selection true and writable false: Copy and Select All are on, Cut and Paste off. With no editor
// all four are off. What the clipboard holds is not looked at.
void MainWindow::updateEditActions()
{
    const bool editor = m_textEditor || m_lineEditor;
    const bool selection = m_textEditor ? m_textEditor->textCursor().hasSelection()
                                        : m_lineEditor && m_lineEditor->hasSelectedText();
    const bool writable
        = m_textEditor ? !m_textEditor->isReadOnly() : m_lineEditor && !m_lineEditor->isReadOnly();
    m_cutAction->setEnabled(selection && writable);
    m_copyAction->setEnabled(selection);
    m_pasteAction->setEnabled(editor && writable);
    m_selectAllAction->setEnabled(editor);
}
