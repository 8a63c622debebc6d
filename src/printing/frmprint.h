// frmPrint: the dialog that prints the selected day's month, with notes or blank, on the
// printer chosen from the installed ones.
#pragma once

#include "notes/notetable.h"

#include <QDialog>
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace printing {

class frmPrint : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kErrorTitle = QStringLiteral("Printer Error");
    static inline const QString kErrorText
        = QStringLiteral("An error occurred while printing!  Cannot continue!");

    // Loads the dialog for the month of selectedDate (a SelectedDate text); deleted when it
    // closes. The note table must outlive the dialog.
    frmPrint(QWidget *parent, const QString &selectedDate, const notes::NoteTable &notes);

    // The SelectedDate text of the month to print.
    QString tag() const { return m_tag; }

    void Form_Load();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();

private:
    void createControls();

    QString m_tag;
    const notes::NoteTable &m_notes;

    std::array<QLabel *, 1> Image1{};
    QLabel *Shape1 = nullptr;
    std::array<QLabel *, 4> Label1{}; // 0, 1 and 3
    QComboBox *Combo1 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};

} // namespace printing
