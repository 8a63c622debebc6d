// PrintMonthDialog: the dialog that prints the selected day's month, with notes or blank, on
// the printer chosen from the installed ones.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace printing {

class PrinterChoice;

class PrintMonthDialog : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kErrorTitle = QStringLiteral("Printer Error");
    static inline const QString kErrorText
        = QStringLiteral("An error occurred while printing!  Cannot continue!");

    // The dialog for the month of selectedDate; deleted when it closes. The note table and the
    // printer choice must outlive the dialog.
    PrintMonthDialog(QDate selectedDate, const notes::NoteTable &notes, PrinterChoice &printers,
        QWidget *parent = nullptr);

    QDate selectedDate() const { return m_selectedDate; }

private slots:
    void choosePrinter();
    void printMonth();

private:
    void createControls();
    void populatePrinters();

    QDate m_selectedDate;
    const notes::NoteTable &m_notes;
    PrinterChoice &m_printers;

    QLabel *m_iconLabel = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_headingLabel = nullptr;
    QLabel *m_monthLabel = nullptr;
    QLabel *m_printerLabel = nullptr;
    QComboBox *m_printerCombo = nullptr;
    QRadioButton *m_withNotesRadio = nullptr;
    QRadioButton *m_blankRadio = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

} // namespace printing
