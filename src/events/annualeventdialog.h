// AnnualEventDialog: the modal dialog that adds an annual event to every year or removes one
// from a month of every year, and the call that opens it from the main window's menu.
#pragma once

#include "annualeventrequest.h"
#include "notes/notetable.h"

#include <QDate>
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace platform {
class BulletedTextEdit;
}

namespace events {

class AnnualEventDialog : public QDialog
{
    Q_OBJECT
public:
    // refresh re-runs the main window's selected-day refresh after an event was applied.
    AnnualEventDialog(
        notes::NoteTable &table, std::function<void()> refresh, QWidget *parent = nullptr);

    // The inputs that a menu command gives; set before the dialog is shown.
    void setRequest(const AnnualEventRequest &request);
    QDate selectedDate() const { return m_request.selectedDate; }

    // Centres the dialog on the given window's frame.
    void centreOn(const QWidget *window);

private slots:
    // Applies the event to the note table, runs the refresh and closes the dialog.
    void applyEvent();

private:
    notes::NoteTable &m_table;
    std::function<void()> m_refresh;
    AnnualEventRequest m_request;

    QLabel *m_headingLabel = nullptr;
    QLabel *m_eventDayLabel = nullptr;
    platform::BulletedTextEdit *m_eventTextEdit = nullptr;
    QPushButton *m_applyButton = nullptr;
};

// Opens the dialog for a menu command, filled for the selected day and, for a removal, with
// the day editor's whole text, centred on mainWindow and modal; returns once it has closed.
void runAnnualEventDialog(QWidget *mainWindow, AnnualEventCommand command, QDate selectedDate,
    const QString &dayText, notes::NoteTable &table, std::function<void()> refresh);

} // namespace events
