// frmCalendar2: start-up, the data file reader and writer, and closing with its question.
#include "frmcalendar2.h"
#include "grid/buttonpictures.h"
#include "notes/datafile.h"
#include "notes/notetable.h"
#include "platform/captionlabel.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "standalone.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

using mainwindow::standAlone;

namespace {

const QString kSaveQuestion
    = QStringLiteral("Do you want to SAVE the changes made to Dendra Calendar?");

// A message box for a text that shows a path, a file's content or a system error: as plain
// text, so that markup in a folder's name is shown as it is, never drawn or made a link.
QMessageBox::StandardButton plainTextBox(QMessageBox::Icon icon, QWidget *parent,
    const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

// The selected day at start-up: today, clamped to the note table's years.
QString startDate(const QDate &today)
{
    if (today.year() > notes::kLastYear)
        return QStringLiteral("December 1, 2038");
    if (today.year() < notes::kFirstYear)
        return QStringLiteral("January 1, 1988");
    return platform::formatDate(today, u"mmmm d, yyyy");
}

} // namespace

void frmCalendar2::Form_Load(const QStringList &arguments)
{
    setEnabled(false);
    standAlone([] { QCoreApplication::processEvents(); });
    standAlone([this] { centreOnScreen(); });
    standAlone([this] { Calendar3::MapButtonPicture(*CalCommand1[0]); });
    standAlone([this] { Calendar3::MapButtonPicture(*CalCommand2[0]); });
    for (platform::RichTextBox *editor : Text1) {
        standAlone([editor] {
            editor->setSelBullet(true);
            editor->setBulletIndent(10 * platform::twipsPerPixelX());
        });
    }
    standAlone([] { notes::fillMonthAbbrev(); });
    standAlone([this, &arguments] { DataFilePath = notes::dataFilePathFromArguments(arguments); });
    standAlone([this] { readDataFile(); });
    standAlone([this] { CalendarPic1[0]->setTag(startDate(platform::today())); });
    standAlone([this] {
        Label1[0]->setCaption(platform::formatDateText(selectedDate(), u"mmmm d, yyyy"));
    });
    setEnabled(true);
}

void frmCalendar2::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Single precision, as the window's twips arithmetic has always been.
    const float tx = float(platform::twipsPerPixelX());
    const float ty = float(platform::twipsPerPixelY());
    const float left = (float(screen->geometry().width()) * tx - float(width()) * tx) / 2.0f;
    const float top = (float(screen->geometry().height()) * ty - float(height()) * ty) / 2.0f;
    move(platform::pixelsX(left), platform::pixelsY(top));
}

void frmCalendar2::readDataFile()
{
    const notes::LoadResult file = notes::loadDataFile(DataFilePath);
    if (file.status == notes::LoadStatus::Unreadable) {
        // The notes in it must not be replaced by an empty calendar without the user knowing.
        m_askBeforeReplacing = true;
        m_unreadableReason = file.error;
        plainTextBox(QMessageBox::Warning, this, QStringLiteral("Dendra Calendar"),
            QStringLiteral("The data file \"%1\" could not be read: %2.\n\n"
                           "The calendar starts empty. Saving will ask before "
                           "it replaces that file.")
                .arg(DataFilePath, file.error));
        return;
    }
    if (file.status != notes::LoadStatus::Loaded)
        return;

    const notes::DataFileHeader header = notes::readDataFile(file.bytes, notes::DayNotes);
    // Each stored value above 0 replaces that one value of the window's outer geometry.
    QRect outer = frameGeometry();
    if (header.geometry[0])
        outer.moveLeft(platform::pixelsX(*header.geometry[0]));
    if (header.geometry[1])
        outer.moveTop(platform::pixelsY(*header.geometry[1]));
    if (header.geometry[2])
        outer.setWidth(platform::pixelsX(*header.geometry[2]));
    if (header.geometry[3])
        outer.setHeight(platform::pixelsY(*header.geometry[3]));
    move(outer.topLeft());
    setOuterSize(outer.size());
    if (header.toDo)
        Text1[1]->setText(*header.toDo);
}

QMargins frmCalendar2::frameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()};
}

void frmCalendar2::setOuterSize(const QSize &outer)
{
    m_outerSizeToKeep = outer;
    resize(outer.shrunkBy(frameMargins()));
}

void frmCalendar2::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The frame's width is known only once the window is on screen: the size read from the
    // data file is the outer one, so fit the inner size to it now.
    if (m_outerSizeToKeep) {
        resize(m_outerSizeToKeep->shrunkBy(frameMargins()));
        m_outerSizeToKeep.reset();
    }
}

bool frmCalendar2::mnuCalendar_Save_Click()
{
    if (m_askBeforeReplacing) {
        const auto answer
            = plainTextBox(QMessageBox::Question, this, QStringLiteral("Dendra Calendar"),
                QStringLiteral("The data file \"%1\" could not be read at start-up (%2).\n\n"
                               "Replace it with the calendar shown now?")
                    .arg(DataFilePath, m_unreadableReason),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        m_askBeforeReplacing = false;
    }

    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<notes::WindowGeometry> geometry;
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QRect outer = frameGeometry();
        geometry = notes::WindowGeometry{float(platform::twipsX(outer.x())),
            float(platform::twipsY(outer.y())), float(platform::twipsX(outer.width())),
            float(platform::twipsY(outer.height()))};
    }
    const notes::SaveResult result
        = notes::saveDataFile(DataFilePath, notes::DayNotes, Text1[1]->text(), geometry);
    setEnabled(true);
    QApplication::restoreOverrideCursor();

    if (!result.ok) {
        plainTextBox(QMessageBox::Warning, this, QStringLiteral("Dendra Calendar"),
            QStringLiteral("The calendar could not be saved to \"%1\": %2.\n\n"
                           "Your notes are still here; the file is as it was.")
                .arg(DataFilePath, result.error));
    } else if (!result.notice.isEmpty()) {
        plainTextBox(
            QMessageBox::Information, this, QStringLiteral("Dendra Calendar"), result.notice);
    }
    return result.ok;
}

bool frmCalendar2::Form_Unload()
{
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Save Changes"), kSaveQuestion, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        return mnuCalendar_Save_Click(); // a failed save keeps the window open
    return true;
}

void frmCalendar2::closeEvent(QCloseEvent *event)
{
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

void frmCalendar2::mnuCalendar_Exit_Click()
{
    close();
}
