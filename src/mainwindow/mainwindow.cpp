// MainWindow: the panes and their wiring, the selected-day refresh and the pane layout on
// every change of the client area.
#include "mainwindow.h"

#include "editor/bulletedtextedit.h"
#include "events/eventmenus.h"
#include "firstpaint.h"
#include "grid/daytexts.h"
#include "grid/monthbuttons.h"
#include "grid/monthgrid.h"
#include "grid/navigation.h"
#include "leastsize.h"
#include "panelayout.h"
#include "platform/clock.h"
#include "platform/showndates.h"
#include "platform/twips.h"
#include "safekeeping.h"
#include "syncfolder.h"
#include "undo/notechangecommand.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <algorithm>

using mainwindow::TwipsRect;

namespace {

// The client area at start-up, and the widgets' places in their panes, in twips.
constexpr double kClientWidth = 6870;
// Both sizes follow from the places in createPanes(): 4605 + 2220 + 45 gives the width of 6870,
// and 60 + 2175 + 45 gives this height.
constexpr double kClientHeight = 2280;

// Where a widget's places count from: the inner corner of the pane that holds it, inside the
// pane's sunken border, as the layout arithmetic has it; the client area's corner for a pane.
QPoint originOf(const QWidget *w)
{
    // The client area is a plain QWidget, so the cast fails for a pane and its places count from
    // (0, 0). For a widget in a pane with the 2-pixel border the origin is (2, 2).
    if (const auto *pane = qobject_cast<const QFrame *>(w->parentWidget()))
        return pane->contentsRect().topLeft();
    return {};
}

// The inverse of twipsOf(): the place is turned into pixels and then moved by the parent's origin.
void placeTwips(QWidget *w, const TwipsRect &r)
{
    const QRect g(originOf(w) + QPoint(platform::pixelsX(r.left), platform::pixelsY(r.top)),
        QSize(platform::pixelsX(r.width), platform::pixelsY(r.height)));
    // layOutPanes() places its widgets at every pass, so one that already stands right is left
    // alone.
    if (g != w->geometry())
        w->setGeometry(g);
}

// Takes the parent's origin off before converting, so that a result can go through the layout
// arithmetic and back into placeTwips() without moving by the border.
TwipsRect twipsOf(const QWidget *w)
{
    const QRect g = w->geometry().translated(-originOf(w));
    return {platform::twipsX(g.x()), platform::twipsY(g.y()), platform::twipsX(g.width()),
        platform::twipsY(g.height())};
}

QFrame *pane(QWidget *parent, const char *name, QPalette::ColorRole background)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    // A 2-pixel sunken border: 2220 twips outside give 2160 inside.
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // layOutPanes() reads this width back through frameWidth(), so the arithmetic follows a change
    // made here.
    frame->setLineWidth(2);
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    // The automatic fill paints with the Window role, so the colour of the wanted role is copied
    // into it: Button for the grid's pane, Base for the two with editors.
    p.setColor(QPalette::Window, p.color(background));
    frame->setPalette(p);
    return frame;
}

QLabel *heading(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(platform::arialFont(8.25));
    label->setTextFormat(Qt::PlainText);
    // The full inner width of a pane, 2220 less 60 of border, so that the centred text stands in
    // the middle.
    placeTwips(label, {0, 0, 2160, 210});
    return label;
}

editor::BulletedTextEdit *paneEditor(QWidget *parent, const char *name)
{
    auto *text = new editor::BulletedTextEdit(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setFont(platform::arialFont(8.5));
    text->setFrameStyle(QFrame::NoFrame);
    placeTwips(text, {15, 210, 2100, 1860});
    return text;
}

// The button shows only a triangle: its name says what it does, to a screen reader and in a
// tooltip.
QToolButton *monthButton(
    QWidget *parent, const char *name, const QImage &triangle, const QString &spokenName)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(spokenName);
    button->setToolTip(spokenName);
    grid::showRecolouredPicture(*button, triangle);
    return button;
}

} // namespace

MainWindow::MainWindow(const QStringList &arguments, Qt::DayOfWeek firstDayOfWeek, QWidget *parent)
    : QMainWindow(parent)
    , m_file(notes::dataFilePathFromArguments(arguments), m_calendar)
    , m_undoStack(new QUndoStack(this))
{
    m_undoStack->setUndoLimit(undo::kUndoLimit);
    // An undo back to the saved notes, or a redo past them, leaves changes to save.
    connect(
        m_undoStack, &QUndoStack::cleanChanged, &m_calendar, &calendar::Calendar::setCommandsSaved);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &MainWindow::tellSkippedDays);
    connect(&m_calendar, &calendar::Calendar::modifiedChanged, this, &QWidget::setWindowModified);
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Dendra Calendar") + QStringLiteral("[*]"));
    createPanes();
    bindEditorsToCalendar();
    m_monthGrid->setFirstDayOfWeek(firstDayOfWeek);
    m_safeKeeping = std::make_unique<mainwindow::SafeKeeping>(*this, m_file);
    connect(m_safeKeeping.get(), &mainwindow::SafeKeeping::savedAsShown, m_undoStack,
        &QUndoStack::setClean);
    m_syncFolder = std::make_unique<mainwindow::SyncFolder>(
        *this, m_calendar, m_file.dataFile(), m_file.folders().state, m_exchange);
    m_syncFolder->setEncryptedCheck([this] { return m_file.isEncrypted(); });
    // A Save of Ctrl+S, done on the file service's thread: what changed goes to the folder.
    connect(&m_file, &calendar::CalendarFile::saveFinished, m_syncFolder.get(),
        [this](const calendar::SaveOutcome &saved) {
            if (saved.outcome.ok() && saved.refused == recovery::CopyFault::None)
                m_syncFolder->saved();
        });
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &MainWindow::commitData);
    createFindAndDateNavigation();
    createActions();
    menuBar()->ensurePolished();
    // The window is sized by its client area with the menu bar on top, measured once its
    // menus are in it: an empty bar is lower.
    centralWidget()->resize(platform::pixelsX(kClientWidth), platform::pixelsY(kClientHeight));
    resize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    centreOnScreen();
    keepBulleted(*m_dayEditor);
    keepBulleted(*m_todoEditor);
    if (!m_safeKeeping->lockOrAsk()) {
        m_declinedToOpen = true;
        return;
    }
    if (!m_safeKeeping->load()) {
        m_declinedToOpen = true;
        return;
    }
    m_monthGrid->setSelectedDate(grid::keptInNoteYears(platform::today()));
    // The geometry as the file gets it, also the base of a merge.
    storeGeometry();
    m_safeKeeping->fileRead();
    m_syncFolder->start();
    connect(new mainwindow::FirstPaint(this), &mainwindow::FirstPaint::painted, this, [this] {
        keepLeastSize();
        emit firstPainted();
    });
}

void MainWindow::keepLeastSize()
{
    // Never so small that a heading is cut or the grid's columns run into each other. The
    // least size is the window's, not its client area's: the line under the menu bar for a
    // file changed elsewhere takes its room from the client area while it shows. Measuring
    // every month's title and every day heading costs the start-up as much as a good part of
    // its first frame, so it waits until that frame is on the screen.
    const TwipsRect margins = twipsOf(m_gridPane);
    const TwipsRect button = twipsOf(m_previousMonthButton);
    const QSize leastClient = mainwindow::leastClientPixels(
        mainwindow::paneNeeds(m_dayHeading->font(), platform::pixelsX(button.left + button.width),
            m_monthGrid->y() - originOf(m_monthGrid).y(), m_dayHeading->height(),
            m_todoHeading->text()),
        m_gridPane->frameWidth(), margins.left, margins.top);
    const QSize before = size();
    setMinimumSize(leastClient + QSize(0, menuBar()->sizeHint().height()));
    if (size() == before)
        return;
    // The window had to grow (a file saved from a smaller window, or texts wider than the
    // client area at start-up): placed again as it would have been with its least size known
    // from the start.
    centreOnScreen();
    const auto &stored = m_calendar.restoredGeometry();
    if (std::any_of(stored.begin(), stored.end(), [](const auto &v) { return v.has_value(); })) {
        applyStoredGeometry(stored);
        fitToOuterSizeOnceFramed();
    }
}

MainWindow::~MainWindow()
{
    // The editors and the undo stack go with the window's children, after its own members:
    // the focus moving away from them, and the stack emptied, must not reach this window.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    disconnect(m_undoStack, nullptr, this, nullptr);
}

QDate MainWindow::selectedDate() const
{
    return m_monthGrid->selectedDate();
}

void MainWindow::createPanes()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);
    client->setMinimumSize(0, 0);

    m_gridPane = pane(client, "gridPane", QPalette::Button);
    placeTwips(m_gridPane, {45, 60, 2220, 2175});
    m_monthTitle = heading(m_gridPane, "monthTitle", QString());
    m_monthGrid = new grid::MonthGrid(m_calendar.notes(), m_gridPane);
    m_monthGrid->setObjectName(QStringLiteral("monthGrid"));
    placeTwips(m_monthGrid, {0, 255, 2160, 1860});
    m_previousMonthButton = monthButton(
        m_gridPane, "previousMonthButton", grid::leftTriangle(), tr("Previous month"));
    placeTwips(m_previousMonthButton, {15, 15, 270, 225});
    m_nextMonthButton
        = monthButton(m_gridPane, "nextMonthButton", grid::rightTriangle(), tr("Next month"));
    placeTwips(m_nextMonthButton, {1890, 15, 270, 225});

    m_dayPane = pane(client, "dayPane", QPalette::Base);
    placeTwips(m_dayPane, {2325, 60, 2220, 2175});
    m_dayHeading = heading(m_dayPane, "dayHeading", QString());
    m_dayEditor = paneEditor(m_dayPane, "dayEditor");

    m_todoPane = pane(client, "todoPane", QPalette::Base);
    placeTwips(m_todoPane, {4605, 60, 2220, 2175});
    m_todoHeading = heading(m_todoPane, "todoHeading", tr("To Do"));
    m_todoEditor = paneEditor(m_todoPane, "todoEditor");
    m_todoEditor->setAccessibleName(tr("To Do"));

    connect(
        m_monthGrid, &grid::MonthGrid::selectedDateChanged, this, &MainWindow::refreshSelectedDay);
    // Every change of the client area's size lays the panes out again.
    client->installEventFilter(this);
}

// Moves the focus round the three panes in their order from left to right. From the To Do list F6
// gives (2 + 1 + 3) % 3 = 0, the grid; from the grid Shift+F6 gives (0 - 1 + 3) % 3 = 2, the To Do
// list. Adding the count keeps the left side from going negative, where % would give a negative
// index.
void MainWindow::focusPane(int step)
{
    QWidget *const panes[] = {m_monthGrid, m_dayEditor, m_todoEditor};
    const auto count = int(std::size(panes));
    int current = -1;
    for (int i = 0; i < count; ++i) {
        if (panes[i]->hasFocus())
            current = i;
    }
    // From elsewhere (the find pane) F6 goes to the grid, Shift+F6 to the To Do list.
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    panes[next]->setFocus(Qt::OtherFocusReason);
}

void MainWindow::refreshSelectedDay()
{
    const QDate date = selectedDate();
    m_monthTitle->setText(platform::monthDayYear(date));
    m_dayHeading->setText(platform::shortLongDate(date));
    setWindowTitle(platform::longDate(date) + QStringLiteral("[*]")
        + (m_safeKeeping ? m_safeKeeping->passwords().titleSign() : QString()));
    //: The day editor's name for a screen reader: "Note for Sunday, September 22, 2002"
    m_dayEditor->setAccessibleName(tr("Note for %1").arg(platform::longDate(date)));
    events::updateAnnualEventActions(
        {m_addOnSameDateAction, m_addOnNthWeekdayAction, m_addOnNthLastWeekdayAction,
            m_removeEventAction, m_addOnFourthWeekdayAction},
        date);
    loadDayNote();
}

void MainWindow::print()
{
    m_safeKeeping->passwords().tellResultNotEncrypted();
    if (modules::PrintingFeature *printing = m_printing.get(this))
        printing->showPrintDialog(this, selectedDate(), m_calendar.notes());
}

void MainWindow::saveMonthAsPdf()
{
    m_safeKeeping->passwords().tellResultNotEncrypted();
    if (modules::PrintingFeature *printing = m_printing.get(this))
        printing->saveMonthAsPdf(this, selectedDate(), m_calendar.notes());
}

// Reads where the widgets are, lets the function of the same name in mainwindow work out the new
// places, and puts the widgets there. The previous-month button is left out, as it keeps its place
// at the left corner.
void MainWindow::layOutPanes()
{
    // All places are read before any widget moves, so the arithmetic starts from one consistent
    // layout. The values are matched by position and must keep the order of the PaneGeometry
    // members.
    const mainwindow::PaneGeometry current{twipsOf(m_gridPane), twipsOf(m_dayPane),
        twipsOf(m_todoPane), twipsOf(m_monthTitle), twipsOf(m_nextMonthButton),
        twipsOf(m_monthGrid), twipsOf(m_dayHeading), twipsOf(m_dayEditor), twipsOf(m_todoHeading),
        twipsOf(m_todoEditor)};
    // A minimized window has no client area: nothing moves, the grid is still drawn again.
    const QSize client = isMinimized() ? QSize(0, 0) : centralWidget()->size();
    const double border = platform::twipsX(m_gridPane->frameWidth());
    const mainwindow::PaneGeometry next = mainwindow::layOutPanes(
        platform::twipsX(client.width()), platform::twipsY(client.height()), border, current);

    placeTwips(m_gridPane, next.gridPane);
    placeTwips(m_dayPane, next.dayPane);
    placeTwips(m_todoPane, next.todoPane);
    placeTwips(m_monthTitle, next.monthTitle);
    placeTwips(m_nextMonthButton, next.nextMonthButton);
    placeTwips(m_monthGrid, next.monthGrid);
    placeTwips(m_dayHeading, next.dayHeading);
    placeTwips(m_dayEditor, next.dayEditor);
    placeTwips(m_todoHeading, next.todoHeading);
    placeTwips(m_todoEditor, next.todoEditor);
    // Comes last, so that the grid is drawn at its new size.
    m_monthGrid->redraw();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Laying out moves only the children of the client area and not its own size, so it brings no
    // further resize event here.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        layOutPanes();
    else if (watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed())
        fitToOuterSizeOnceFramed();
    // Both events are only observed: they go on to the base class and then to their receiver.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Minimizing and restoring leave the size as it was, so they bring no resize event.
    if (event->type() == QEvent::WindowStateChange) {
        layOutPanes();
        storeGeometry();
    }
}
