// SafeKeeping's question when a Save finds in the data file's place a file that is no copy of
// the calendar: save over it, save the calendar elsewhere, or cancel.
#include "platform/plaintextbox.h"
#include "safekeeping.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace mainwindow {

// Puts the choice to the user when a Save was refused, and turns the answer into what comes next:
// true lets the caller save again, now with consent to replace the refused file, and false ends
// that Save with the changes still unsaved. The wording depends on saved.refused, NoRecord having
// a text of its own. Saving elsewhere also ends in false, since the data file has still not been
// written.
bool SafeKeeping::askAboutRefusedFile(const calendar::SaveOutcome &saved)
{
    const QString path = QDir::toNativeSeparators(m_file.dataFile());
    const QString text = saved.refused == recovery::CopyFault::NoRecord
        ? tr("The data file \"%1\" was changed elsewhere and now holds no notes: it may have "
             "been emptied or replaced by another program.\n\n"
             "Nothing is saved yet, and your notes are still here. Save the calendar shown "
             "over that file, save it elsewhere, or cancel?")
        : tr("The data file \"%1\" was changed elsewhere into a file that is no calendar data "
             "file, such as a sync program's note about a conflict.\n\n"
             "Nothing is saved yet, and your notes are still here. Save the calendar shown "
             "over that file, save it elsewhere, or cancel?");
    QMessageBox box(QMessageBox::Warning, tr("Dendra Calendar"), text.arg(path),
        QMessageBox::NoButton, &m_window);
    box.setObjectName(QStringLiteral("refusedFileQuestion"));
    box.setTextFormat(Qt::PlainText);
    QPushButton *over = box.addButton(tr("Save &Over It"), QMessageBox::AcceptRole);
    QPushButton *elsewhere = box.addButton(tr("Save &Elsewhere..."), QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Enter and Escape both end in Cancel, so that a key pressed in haste overwrites nothing.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // exec() runs an event loop, in which a signal may begin the end of the program; the answer no
    // longer counts then, and no further dialog opens.
    if (m_ending)
        return false;
    if (box.clickedButton() == over) {
        // The consent goes with the stamp that the refused Save reported, and has to be given
        // before returning true, because the caller saves again at once.
        m_file.replaceRefused(saved.refusedStamp);
        return true;
    }
    if (box.clickedButton() != elsewhere)
        return false;

    const QString title = tr("Save Elsewhere");
    QFileDialog dialog(&m_window, title, QFileInfo(m_file.dataFile()).absolutePath());
    dialog.setObjectName(QStringLiteral("saveElsewhereFile"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("cal"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString copy = dialog.selectedFiles().constFirst();
    // A copy only: this window stays with its data file, whose changes stay unsaved.
    const platform::Outcome written = m_file.saveCopyTo(copy);
    // arg() with two texts fills both places in one pass, so a "%2" within a file name is left
    // alone.
    platform::plainTextBox(written ? QMessageBox::Information : QMessageBox::Warning, &m_window,
        title,
        written ? tr("The calendar is saved to \"%1\". The data file \"%2\" is "
                     "left as it is, and the changes count as unsaved there.")
                      .arg(QDir::toNativeSeparators(copy), path)
                : tr("The calendar could not be saved to \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(copy), written.reason()));
    return false;
}

} // namespace mainwindow
