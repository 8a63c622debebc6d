// AnnualEventDialog: the modal dialog that adds an annual event to every year or removes one
// from a month of every year, and the call that opens it from the main window's menu.
#pragma once

#include "annualeventrequest.h"
#include "notes/notetable.h"

#include <QDate>
#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace editor {
class BulletedTextEdit;
}

namespace events {

class AnnualEventDialog : public QDialog
{
    Q_OBJECT
public:
    // The dialog only reads the notes; its button names the change, which the window makes.
    explicit AnnualEventDialog(const notes::NoteTable &table, QWidget *parent = nullptr);

    // The inputs that a menu command gives; set before the dialog is shown.
    void setRequest(const AnnualEventRequest &request);
    QDate selectedDate() const { return m_request.selectedDate; }

    // Centres the dialog on the given window's frame.
    void centreOn(const QWidget *window);

    // How long after the last key the preview follows the text.
    static constexpr int kPreviewDelayMs = 200;

signals:
    // The button was pressed: the change it asks for, just before the dialog closes.
    void changeChosen(const events::AnnualEventChange &change);

private slots:
    // Tells the change and closes the dialog.
    void applyEvent();
    // Shows below the buttons what the text will do, and names the removal's days on its
    // button; the dialog grows to hold the list while there is one.
    void updatePreview();

private:
    const notes::NoteTable &m_table;
    AnnualEventRequest m_request;

    QLabel *m_headingLabel = nullptr;
    QLabel *m_eventDayLabel = nullptr;
    editor::BulletedTextEdit *m_eventTextEdit = nullptr;
    QPushButton *m_applyButton = nullptr;
    QLabel *m_previewSummary = nullptr;
    QTextBrowser *m_previewList = nullptr;
    QTimer *m_previewTimer = nullptr;
};

// Opens the dialog for a menu command, filled for the selected day and, for a removal, with
// the day editor's whole text, centred on mainWindow and modal; returns once it has closed,
// with the change its button asked for, none when it was cancelled.
std::optional<AnnualEventChange> runAnnualEventDialog(QWidget *mainWindow,
    AnnualEventCommand command, QDate selectedDate, const QString &dayText,
    const notes::NoteTable &table);

} // namespace events
