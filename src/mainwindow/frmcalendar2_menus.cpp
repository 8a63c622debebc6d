// frmCalendar2: the menu handlers that open other windows.
#include "frmcalendar2.h"

#include <QMessageBox>

void frmCalendar2::showPlaceholder(const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, caption, QMessageBox::Ok, this);
    box.exec();
}

void frmCalendar2::mnuCalendar_AddEvent_Click()
{
    showPlaceholder(QStringLiteral("Annual Event"));
}
void frmCalendar2::mnuCalendar_AddFirstEvent_Click()
{
    showPlaceholder(QStringLiteral("Annual Event"));
}
void frmCalendar2::mnuCalendar_AddLastEvent_Click()
{
    showPlaceholder(QStringLiteral("Annual Event"));
}
void frmCalendar2::mnuCalendar_RemoveEvent_Click()
{
    showPlaceholder(QStringLiteral("Annual Event"));
}
void frmCalendar2::mnuCalendar_Print_Click()
{
    showPlaceholder(QStringLiteral("Print"));
}
void frmCalendar2::mnuHelp_Reference_Click()
{
    showPlaceholder(QStringLiteral("Dendra Calendar Reference"));
}
void frmCalendar2::mnuHelp_About_Click()
{
    showPlaceholder(QStringLiteral("About Dendra Calendar"));
}
