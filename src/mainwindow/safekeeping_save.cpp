// SafeKeeping's side of Save and of the closing: the question before replacing a file that was
// unreadable at start-up, the Save in the background or with the window waiting, the messages
// after it (a failure, a backup that failed, the merge), and the closing question.
#include "platform/plaintextbox.h"
#include "safekeeping.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QToolBar>
#include <utility>

namespace mainwindow {

namespace {

// The longest list of days in the message after a merge; the rest are counted.
constexpr int kDaysListed = 20;

QString programName()
{
    return SafeKeeping::tr("Dendra Calendar");
}

// A day slot as text; a slot of a day that its month lacks is named all the same.
QString dayText(const notes::CellIndex &day)
{
    //: A day slot: month %1, day %2, year %3: "February 30, 1989"
    return SafeKeeping::tr("%1 %2, %3")
        .arg(QLocale().monthName(day.month))
        .arg(day.day)
        .arg(day.year);
}

QString mergedMessage(const calendar::SaveOutcome &saved)
{
    QString text = SafeKeeping::tr("The data file was changed elsewhere since it was read. "
                                   "Both copies' changes are merged and saved.");
    if (saved.keptBoth.isEmpty() && !saved.toDoKeptBoth)
        return text;
    text += SafeKeeping::tr("\n\nChanged in both copies, and so keeping both texts:");
    if (saved.toDoKeptBoth)
        text += SafeKeeping::tr("\nthe To Do list");
    for (qsizetype i = 0; i < saved.keptBoth.size() && i < kDaysListed; ++i)
        text += u'\n' + dayText(saved.keptBoth[i]);
    if (saved.keptBoth.size() > kDaysListed)
        text += SafeKeeping::tr("\nand %1 more days").arg(saved.keptBoth.size() - kDaysListed);
    return text;
}

// The closing question has only Yes and No, and the closing cannot be cancelled: Escape and
// the close box, which would count as No and throw the unsaved notes away, do nothing.
class ClosingQuestion : public QMessageBox
{
public:
    explicit ClosingQuestion(QWidget *parent)
        : QMessageBox(QMessageBox::Question, SafeKeeping::tr("Save Changes"),
            SafeKeeping::tr("Do you want to SAVE the changes made to Dendra Calendar?"),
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

bool SafeKeeping::mayReplace()
{
    if (!m_file.needsConsentToReplace())
        return true;
    const auto answer = platform::plainTextBox(QMessageBox::Question, &m_window, programName(),
        tr("The data file \"%1\" could not be read at start-up: %2.\n\n"
           "Replace it with the calendar shown now?")
            .arg(m_file.dataFile(), m_file.unreadableReason()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    m_file.consentToReplace();
    return true;
}

bool SafeKeeping::save()
{
    waitForSave();
    m_saveAgain = false;
    if (!mayReplace())
        return false;

    // Disabling the window takes the keyboard focus from the widget that has it, and enabling
    // it again does not give the focus back: that is done here, and the text cursor is still
    // where it was.
    const QPointer<QWidget> focus = m_window.focusWidget();
    m_window.setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const calendar::SaveOutcome saved = m_file.save();
    m_window.setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    m_changedElsewhereBar->setVisible(m_file.changedElsewhere());

    // Changed elsewhere under another passphrase: merged once that is given.
    if (saved.otherCopyNeedsPassphrase)
        return m_passwords.askForOtherCopy() && save();
    tellAbout(saved);
    // The file on disk is no copy of the calendar: nothing was written, and the user decides.
    if (saved.refused != recovery::CopyFault::None)
        return askAboutRefusedFile(saved) && save();
    return saved.outcome.ok();
}

void SafeKeeping::startSave()
{
    if (m_file.isSaving()) {
        m_saveAgain = true;
        return;
    }
    if (mayReplace())
        m_file.startSave();
}

void SafeKeeping::waitForSave()
{
    // What comes of it may begin another (Save Over It, a Ctrl+S meanwhile).
    while (m_file.isSaving())
        m_file.waitForSave();
}

void SafeKeeping::onSaveFinished(const calendar::SaveOutcome &saved)
{
    m_changedElsewhereBar->setVisible(m_file.changedElsewhere());
    tellAbout(saved);
    if (saved.refused != recovery::CopyFault::None) {
        m_saveAgain = false;
        if (askAboutRefusedFile(saved))
            startSave();
        return;
    }
    if (saved.outcome.ok() && !m_file.hasUnsavedChanges())
        emit savedAsShown();
    if (std::exchange(m_saveAgain, false))
        startSave();
}

void SafeKeeping::tellAbout(const calendar::SaveOutcome &saved)
{
    if (!saved.backupError.isEmpty())
        tellBackupFailure(saved.backupError);
    if (saved.refused != recovery::CopyFault::None)
        return; // asked about next
    if (!saved.outcome) {
        platform::plainTextBox(QMessageBox::Warning, &m_window, programName(),
            tr("The calendar could not be saved to \"%1\": %2.\n\n"
               "Your notes are still here; the file is as it was.")
                .arg(m_file.dataFile(), saved.outcome.reason()));
        return;
    }
    if (!saved.notice.isEmpty())
        platform::plainTextBox(QMessageBox::Information, &m_window, programName(), saved.notice);
    if (saved.merged)
        platform::plainTextBox(
            QMessageBox::Information, &m_window, programName(), mergedMessage(saved));
}

void SafeKeeping::tellBackupFailure(const QString &error)
{
    platform::plainTextBox(QMessageBox::Warning, &m_window, programName(),
        tr("The daily backup of the data file could not be made in \"%1\": %2\n\n"
           "The Save goes on without it.")
            .arg(QDir::toNativeSeparators(m_file.folders().backups), error));
}

bool SafeKeeping::askToSaveChanges()
{
    ClosingQuestion question(&m_window);
    return question.exec() == QMessageBox::Yes;
}

} // namespace mainwindow
