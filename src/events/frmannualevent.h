// frmAnnualEvent: the modal dialog that adds an annual event to every year or removes one
// from a month of every year, and the call that opens it from the main window's menu.
#pragma once

#include "annualeventform.h"
#include "notes/notetable.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace platform {
class BulletedTextEdit;
}

namespace events {

class frmAnnualEvent : public QDialog
{
    Q_OBJECT
public:
    // refresh re-runs the main window's selected-day refresh after an event was applied.
    frmAnnualEvent(
        notes::NoteTable &table, std::function<void()> refresh, QWidget *parent = nullptr);

    // The inputs that a menu item gives; set before the dialog is shown.
    void setForm(const AnnualEventForm &form);
    const QString &tag() const { return m_form.tag; }

    // Centres the dialog on the given window's frame.
    void centreOn(const QWidget *window);

    // Applies the event to the note table, runs the refresh and closes the dialog.
    void Command1_Click();
    // "Cancel": closes the dialog and changes nothing.
    void Command2_Click();

protected:
    // While an event is applied the dialog is disabled and must not close midway.
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();

    notes::NoteTable &m_table;
    std::function<void()> m_refresh;
    AnnualEventForm m_form;

    QLabel *Image1_0 = nullptr;
    // The designer's label array has the indices 0 and 3 only.
    std::array<QLabel *, 4> Label1{};
    QWidget *Shape1 = nullptr;
    platform::BulletedTextEdit *RichTextBox1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};

// Opens the dialog for a menu item, filled for the selected date text and, for removal, with
// the day editor's whole text, centred on mainWindow and modal; returns once it has closed.
void runAnnualEventDialog(QWidget *mainWindow, AnnualEventMenu menu, const QString &selectedDate,
    const QString &dayText, notes::NoteTable &table, std::function<void()> refresh);

} // namespace events
