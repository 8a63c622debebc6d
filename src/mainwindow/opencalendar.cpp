// OpenCalendar: loading, saving and the closing question.
#include "opencalendar.h"

#include "platform/plaintextbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace mainwindow {
namespace {

QString programName()
{
    return OpenCalendar::tr("Dendra Calendar");
}

// The closing question has only Yes and No, and the closing cannot be cancelled: Escape and
// the close box, which would count as No and throw the unsaved notes away, do nothing.
class ClosingQuestion : public QMessageBox
{
public:
    explicit ClosingQuestion(QWidget *parent)
        : QMessageBox(QMessageBox::Question, OpenCalendar::tr("Save Changes"),
            OpenCalendar::tr("Do you want to SAVE the changes made to Dendra Calendar?"),
            QMessageBox::Yes | QMessageBox::No, parent)
    { }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    // A button hides the question without a close event; this one comes from the close box.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

OpenCalendar::OpenCalendar(QString dataFilePath)
    : m_dataFilePath(std::move(dataFilePath))
{ }

std::optional<notes::DataFileHeader> OpenCalendar::load(QWidget *window, notes::NoteTable &notes)
{
    const notes::LoadResult file = notes::loadDataFile(m_dataFilePath);
    m_loadedStamp = recovery::stampOf(m_dataFilePath);
    if (file.status == notes::LoadStatus::Unreadable) {
        // The notes in it must not be replaced by an empty calendar without the user knowing.
        m_askBeforeReplacing = true;
        m_unreadableReason = file.error;
        platform::plainTextBox(QMessageBox::Warning, window, programName(),
            tr("The data file \"%1\" could not be read: %2.\n\n"
               "The calendar starts empty. Saving will ask before it replaces that file.")
                .arg(m_dataFilePath, file.error));
        return std::nullopt;
    }
    if (file.status != notes::LoadStatus::Loaded)
        return std::nullopt;
    m_loadedBytes = file.bytes;
    notes::DataFileHeader header = notes::readDataFile(file.bytes, notes);
    if (const qsizetype days = notes.keptDayCount(); days > 0) {
        const QString kept = tr("They are kept in the file as they are, and every Save writes "
                                "them back.");
        platform::plainTextBox(QMessageBox::Information, window, programName(),
            (days == 1 ? tr("The data file holds one day that the calendar cannot show: a date "
                            "before 1988 or after 2038, or a date line that is no date.")
                       : tr("The data file holds %1 days that the calendar cannot show: dates "
                            "before 1988 or after 2038, or date lines that are no date.")
                             .arg(QLocale().toString(days)))
                + u' ' + kept);
    }
    return header;
}

bool OpenCalendar::save(QWidget *window, const std::function<notes::SaveResult()> &write,
    const std::function<bool()> &before)
{
    if (m_askBeforeReplacing) {
        const auto answer = platform::plainTextBox(QMessageBox::Question, window, programName(),
            tr("The data file \"%1\" could not be read at start-up: %2.\n\n"
               "Replace it with the calendar shown now?")
                .arg(m_dataFilePath, m_unreadableReason),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        m_askBeforeReplacing = false;
    }

    // Disabling the window takes the keyboard focus from the widget that has it, and enabling
    // it again does not give the focus back: that is done here, and the text cursor is still
    // where it was.
    const QPointer<QWidget> focus = window->focusWidget();
    window->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const notes::SaveResult result = write();
    window->setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);

    if (before && !before())
        return result.ok;
    if (!result.ok) {
        platform::plainTextBox(QMessageBox::Warning, window, programName(),
            tr("The calendar could not be saved to \"%1\": %2.\n\n"
               "Your notes are still here; the file is as it was.")
                .arg(m_dataFilePath, result.error));
    } else if (!result.notice.isEmpty()) {
        platform::plainTextBox(QMessageBox::Information, window, programName(), result.notice);
    }
    return result.ok;
}

bool OpenCalendar::askToSaveChanges(QWidget *window)
{
    ClosingQuestion question(window);
    return question.exec() == QMessageBox::Yes;
}

} // namespace mainwindow
