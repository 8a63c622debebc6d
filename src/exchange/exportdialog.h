// The "Export" dialog: the format, the range and whether the To Do list goes with the notes.
#pragma once

#include "exchange/exportfile.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace exchange {

class ExportDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows `choice`; the year and month choices name those of `selected`.
    ExportDialog(QWidget *parent, const ExportChoice &choice, QDate selected);

    ExportChoice choice() const;

private:
    QRadioButton *m_iCalendar = nullptr;
    QRadioButton *m_markdown = nullptr;
    QRadioButton *m_allDays = nullptr;
    QRadioButton *m_year = nullptr;
    QRadioButton *m_month = nullptr;
    QCheckBox *m_includeToDo = nullptr;
};

} // namespace exchange
