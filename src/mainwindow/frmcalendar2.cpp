// frmCalendar2: building the controls and menus at their designed places.
#include "frmcalendar2.h"

#include "firstpaint.h"
#include "grid/buttonpictures.h"
#include "platform/bulletedtextedit.h"
#include "platform/captionlabel.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/twips.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

namespace {

// Designed client area and control places, in twips.
constexpr double kClientWidth = 6870;
// The height is one pane with its margins: 60 above, 2175 for the pane, 45 below. The width is 45
// + 2220 + 60 + 2220 + 60 + 2220 + 45 = 6870.
constexpr double kClientHeight = 2280;

// Each value is converted by itself, left and width on the horizontal scale, top and height on the
// vertical one. The place is relative to the parent widget.
void placeTwips(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(platform::pixelsX(left), platform::pixelsY(top), platform::pixelsX(width),
        platform::pixelsY(height));
}

// The size goes in as a real number because the designed sizes, 8.25 and 8.5 points, would lose
// their fraction as integers.
QFont arial(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    return f;
}

// Makes a pane without placing it; the caller does that. The parent owns the frame, so the pointer
// kept in Picture1 must not be deleted.
QFrame *paneFrame(QWidget *parent, const char *name, QPalette::ColorRole background)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    // A 2-pixel sunken border: 2220 twips outside give the designed 2160 inside.
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    // Automatic filling paints with the Window role, so the wanted role's colour is copied there:
    // Button for the grid pane, Base for the two text panes.
    p.setColor(QPalette::Window, p.color(background));
    frame->setPalette(p);
    return frame;
}

// Places the title across the pane's designed inner width of 2160 twips; layoutForm later changes
// only its width.
platform::CaptionLabel *titleLabel(QWidget *parent, const char *name, const QString &caption)
{
    auto *label = new platform::CaptionLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(arial(8.25));
    // Plain text keeps a caption from being read as markup.
    label->setTextFormat(Qt::PlainText);
    placeTwips(label, 0, 0, 2160, 210);
    return label;
}

// The pane already draws the border, so the editor has none. Its first bullet is set in Form_Load,
// not here, and layoutForm later stretches it from the fixed corner 15, 210 to the pane's inner
// right and bottom edges.
platform::BulletedTextEdit *editor(QWidget *parent, const char *name)
{
    auto *text = new platform::BulletedTextEdit(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setFont(arial(8.5));
    text->setFrameStyle(QFrame::NoFrame);
    placeTwips(text, 15, 210, 2100, 1860);
    return text;
}

} // namespace

// The order matters. Form_Load fills the controls and sets the title caption, which runs
// Label1_Change, and that needs the labels, the editors and the four event actions to exist. The
// designed size is set before it, so that centring works from that size and a geometry stored in
// the data file can replace it.
frmCalendar2::frmCalendar2(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmCalendar2"));
    // This title stands until Label1_Change puts the selected day's date in its place.
    setWindowTitle(QStringLiteral("Dendra Calendar"));
    createControls();
    createMenus();
    // The window is sized by its client area with the menu bar on top, measured once its
    // menus are in it: an empty bar is lower.
    centralWidget()->resize(platform::pixelsX(kClientWidth), platform::pixelsY(kClientHeight));
    resize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    Form_Load(arguments);
    mainwindow::reportFirstPaintIfAsked(this);
}

frmCalendar2::~frmCalendar2() = default;

// Label1_Change, GetDayInfo and Text1_Change read the day through here, so the tag must be set
// before the grid title's caption changes, as Form_Load does.
QString frmCalendar2::selectedDate() const
{
    return CalendarPic1[0]->tag();
}

// Builds the panes from left to right, which is index 2, 0, 1. The widgets are owned by their
// parents, and the arrays only point at them. Signals are connected last, so the captions and
// texts set while building reach no handler.
void frmCalendar2::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    client->setMinimumSize(0, 0);

    // Grid pane.
    Picture1[2] = paneFrame(client, "Picture1_2", QPalette::Button);
    placeTwips(Picture1[2], 45, 60, 2220, 2175);
    Label1[0] = titleLabel(Picture1[2], "Label1_0", QStringLiteral("September 22, 2002"));
    CalendarPic1[0] = new platform::PictureBox(Picture1[2]);
    CalendarPic1[0]->setObjectName(QStringLiteral("CalendarPic1_0"));
    CalendarPic1[0]->setFont(arial(8.25));
    // Key presses reach the grid only while it has the focus; this policy lets both Tab and a
    // click give it.
    CalendarPic1[0]->setFocusPolicy(Qt::StrongFocus);
    // 255 + 1860 = 2115, the pane's 2175 less 30 twips of border on each side, so the grid reaches
    // the inner bottom edge.
    placeTwips(CalendarPic1[0], 0, 255, 2160, 1860);
    CalCommand1[0] = new platform::PictureButton(Picture1[2]);
    CalCommand1[0]->setObjectName(QStringLiteral("CalCommand1_0"));
    CalCommand1[0]->setPicture(Calendar3::previousMonthPicture());
    placeTwips(CalCommand1[0], 15, 15, 270, 225);
    CalCommand2[0] = new platform::PictureButton(Picture1[2]);
    CalCommand2[0]->setObjectName(QStringLiteral("CalCommand2_0"));
    CalCommand2[0]->setPicture(Calendar3::nextMonthPicture());
    // 1890 + 270 = 2160, so the button ends at the pane's inner right edge; layoutForm keeps it
    // there when the width changes.
    placeTwips(CalCommand2[0], 1890, 15, 270, 225);

    // Day pane.
    Picture1[0] = paneFrame(client, "Picture1_0", QPalette::Base);
    // 2325 is 45 + 2220 and a gap of 60. Once layoutForm has run, the gap is the left margin
    // instead, 45 twips.
    placeTwips(Picture1[0], 2325, 60, 2220, 2175);
    Label1[3] = titleLabel(Picture1[0], "Label1_3", QStringLiteral("Wednesday's Tasks"));
    Text1[0] = editor(Picture1[0], "Text1_0");

    // To Do pane.
    Picture1[1] = paneFrame(client, "Picture1_1", QPalette::Base);
    placeTwips(Picture1[1], 4605, 60, 2220, 2175);
    Label1[1] = titleLabel(Picture1[1], "Label1_1", QStringLiteral("To Do"));
    Text1[1] = editor(Picture1[1], "Text1_1");

    // Index 2 is left out because Label1[2] stays null. Only index 0 has an effect in
    // Label1_Change; the caption it sets on Label1[3] comes back as index 3 and ends at once.
    for (int i : {0, 1, 3})
        connect(Label1[i], &platform::CaptionLabel::captionChanged, this,
            [this, i] { Label1_Change(i); });
    for (int i : {0, 1})
        connect(Text1[i], &platform::BulletedTextEdit::storedTextChanged, this,
            [this, i] { Text1_Change(i); });
    connect(CalendarPic1[0], &platform::PictureBox::mouseDown, this,
        [this](int button, int shift, float x, float y) {
            CalendarPic1_MouseDown(0, button, shift, x, y);
        });
    connect(CalendarPic1[0], &platform::PictureBox::keyDown, this,
        [this](int keyCode, int shift) { CalendarPic1_KeyDown(0, keyCode, shift); });
    connect(CalCommand1[0], &QAbstractButton::clicked, this, [this] { CalCommand1_Click(0); });
    connect(CalCommand2[0], &QAbstractButton::clicked, this, [this] { CalCommand2_Click(0); });
    // Every change of the client area's size lays the panes out again.
    client->installEventFilter(this);
}

// The menu owns the action; the returned pointer is for the caller to keep and connect.
QAction *frmCalendar2::addMenuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void frmCalendar2::addMenuSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

void frmCalendar2::createMenus()
{
    QMenu *calendar = menuBar()->addMenu(QStringLiteral("&Calendar"));
    calendar->setObjectName(QStringLiteral("mnuCalendar"));
    mnuCalendar_Save = addMenuItem(calendar, "mnuCalendar_Save", QStringLiteral("&Save"));
    mnuCalendar_Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addMenuSeparator(calendar, "mnuCalendar_Sep4");
    // The captions of the event items are written for the designed date. Label1_Change passes
    // these four actions to UpdateEventMenus together with the selected date.
    mnuCalendar_AddEvent = addMenuItem(
        calendar, "mnuCalendar_AddEvent", QStringLiteral("&Add Annual Event for September 22..."));
    mnuCalendar_AddFirstEvent = addMenuItem(calendar, "mnuCalendar_AddFirstEvent",
        QStringLiteral("&Add Annual Event for the 1st Wednesday in September..."));
    mnuCalendar_AddLastEvent = addMenuItem(calendar, "mnuCalendar_AddLastEvent",
        QStringLiteral("&Add Annual Event for the 2nd Last Wednesday in September..."));
    addMenuSeparator(calendar, "mnuCalendar_Sep1");
    mnuCalendar_RemoveEvent = addMenuItem(calendar, "mnuCalendar_RemoveEvent",
        QStringLiteral("&Remove Annual Event for September 22..."));
    addMenuSeparator(calendar, "mnuCalendar_Sep2");
    mnuCalendar_Print = addMenuItem(calendar, "mnuCalendar_Print", QStringLiteral("&Print..."));
    mnuCalendar_Print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Most desktops have no printer queue for files: the same page straight to a PDF file.
    mnuCalendar_SavePdf
        = addMenuItem(calendar, "mnuCalendar_SavePdf", QStringLiteral("Save Month as PD&F..."));
    addMenuSeparator(calendar, "mnuCalendar_Sep3");
    mnuCalendar_Exit = addMenuItem(calendar, "mnuCalendar_Exit", QStringLiteral("E&xit"));

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp_Reference
        = addMenuItem(help, "mnuHelp_Reference", QStringLiteral("&Dendra Calendar Reference..."));
    addMenuSeparator(help, "mnuHelp_Sep1");
    mnuHelp_About = addMenuItem(help, "mnuHelp_About", QStringLiteral("&About Dendra Calendar..."));

    // The lambda drops the result; Form_Unload is where it counts, since a failed save there keeps
    // the window open.
    connect(mnuCalendar_Save, &QAction::triggered, this, [this] { mnuCalendar_Save_Click(); });
    connect(
        mnuCalendar_AddEvent, &QAction::triggered, this, &frmCalendar2::mnuCalendar_AddEvent_Click);
    connect(mnuCalendar_AddFirstEvent, &QAction::triggered, this,
        &frmCalendar2::mnuCalendar_AddFirstEvent_Click);
    connect(mnuCalendar_AddLastEvent, &QAction::triggered, this,
        &frmCalendar2::mnuCalendar_AddLastEvent_Click);
    connect(mnuCalendar_RemoveEvent, &QAction::triggered, this,
        &frmCalendar2::mnuCalendar_RemoveEvent_Click);
    connect(mnuCalendar_Print, &QAction::triggered, this, &frmCalendar2::mnuCalendar_Print_Click);
    connect(
        mnuCalendar_SavePdf, &QAction::triggered, this, &frmCalendar2::mnuCalendar_SavePdf_Click);
    // Exit only closes the window, so it leads to the same save question as any other way of
    // closing it.
    connect(mnuCalendar_Exit, &QAction::triggered, this, &frmCalendar2::mnuCalendar_Exit_Click);
    connect(mnuHelp_Reference, &QAction::triggered, this, &frmCalendar2::mnuHelp_Reference_Click);
    connect(mnuHelp_About, &QAction::triggered, this, &frmCalendar2::mnuHelp_About_Click);
}
