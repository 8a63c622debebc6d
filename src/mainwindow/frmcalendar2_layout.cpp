// frmCalendar2: the pane layout on every change of the client area, minimizing and
// restoring included, and the grid redrawn after it.
#include "formlayout.h"
#include "frmcalendar2.h"
#include "grid/monthgrid.h"
#include "notes/notetable.h"
#include "platform/bulletedtextedit.h"
#include "platform/captionlabel.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/twips.h"
#include "standalone.h"

#include <QEvent>
#include <QFrame>

using mainwindow::standAlone;
using mainwindow::TwipsRect;

namespace {

TwipsRect twipsOf(const QWidget *w)
{
    const QRect g = w->geometry();
    return {platform::twipsX(g.x()), platform::twipsY(g.y()), platform::twipsX(g.width()),
        platform::twipsY(g.height())};
}

void place(QWidget *w, const TwipsRect &r)
{
    const QRect g(platform::pixelsX(r.left), platform::pixelsY(r.top), platform::pixelsX(r.width),
        platform::pixelsY(r.height));
    if (g != w->geometry())
        w->setGeometry(g);
}

} // namespace

void frmCalendar2::Form_Resize()
{
    mainwindow::FormControls current{twipsOf(Picture1[2]), twipsOf(Picture1[0]),
        twipsOf(Picture1[1]), twipsOf(Label1[0]), twipsOf(CalCommand2[0]), twipsOf(CalendarPic1[0]),
        twipsOf(Label1[3]), twipsOf(Text1[0]), twipsOf(Label1[1]), twipsOf(Text1[1])};
    // A minimized window has no client area: nothing moves, the grid is still redrawn.
    const QSize client = isMinimized() ? QSize(0, 0) : centralWidget()->size();
    const double border = platform::twipsX(Picture1[2]->frameWidth());
    const mainwindow::FormControls next = mainwindow::layoutForm(
        platform::twipsX(client.width()), platform::twipsY(client.height()), border, current);

    standAlone([&] { place(Picture1[2], next.Picture1_2); });
    standAlone([&] { place(Picture1[0], next.Picture1_0); });
    standAlone([&] { place(Picture1[1], next.Picture1_1); });
    standAlone([&] { place(Label1[0], next.Label1_0); });
    standAlone([&] { place(CalCommand2[0], next.CalCommand2_0); });
    standAlone([&] { place(CalendarPic1[0], next.CalendarPic1_0); });
    standAlone([&] { place(Label1[3], next.Label1_3); });
    standAlone([&] { place(Text1[0], next.Text1_0); });
    standAlone([&] { place(Label1[1], next.Label1_1); });
    standAlone([&] { place(Text1[1], next.Text1_1); });
    Calendar3::DrawMonth(*CalendarPic1[0], notes::DayNotes);
}

bool frmCalendar2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(watched, event);
}

void frmCalendar2::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Minimizing and restoring leave the size as it was, so they bring no resize event.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}
