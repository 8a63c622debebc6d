// OpenCalendar: loading, saving and the closing question.
#include "opencalendar.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace mainwindow {
namespace {

const QString kProgramName = QStringLiteral("Dendra Calendar");

} // namespace

OpenCalendar::OpenCalendar(QString dataFilePath)
    : m_dataFilePath(std::move(dataFilePath))
{ }

std::optional<notes::DataFileHeader> OpenCalendar::load(QWidget *window)
{
    const notes::LoadResult file = notes::loadDataFile(m_dataFilePath);
    m_loadedStamp = recovery::stampOf(m_dataFilePath);
    if (file.status == notes::LoadStatus::Unreadable) {
        // The notes in it must not be replaced by an empty calendar without the user knowing.
        m_askBeforeReplacing = true;
        m_unreadableReason = file.error;
        QMessageBox::warning(window, kProgramName,
            QStringLiteral("The data file \"%1\" could not be read: %2\n\n"
                           "The calendar starts empty. Saving will ask before "
                           "it replaces that file.")
                .arg(m_dataFilePath, file.error));
        return std::nullopt;
    }
    if (file.status != notes::LoadStatus::Loaded)
        return std::nullopt;
    m_loadedBytes = file.bytes;
    return notes::readDataFile(file.bytes, m_notes);
}

bool OpenCalendar::save(QWidget *window, const std::function<notes::SaveResult()> &write)
{
    if (m_askBeforeReplacing) {
        const auto answer = QMessageBox::question(window, kProgramName,
            QStringLiteral("The data file \"%1\" could not be read at start-up (%2).\n\n"
                           "Replace it with the calendar shown now?")
                .arg(m_dataFilePath, m_unreadableReason),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        m_askBeforeReplacing = false;
    }

    window->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const notes::SaveResult result = write();
    window->setEnabled(true);
    QApplication::restoreOverrideCursor();

    if (!result.ok) {
        QMessageBox::warning(window, kProgramName,
            QStringLiteral("The calendar could not be saved to \"%1\": %2\n\n"
                           "Your notes are still here; the file is as it was.")
                .arg(m_dataFilePath, result.error));
    }
    return result.ok;
}

bool OpenCalendar::askToSaveChanges(QWidget *window)
{
    return QMessageBox::question(window, QStringLiteral("Save Changes"),
               QStringLiteral("Do you want to SAVE the changes made to Dendra Calendar?"),
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace mainwindow
