// The "Export" dialog: the format, the range and whether the To Do list goes with the notes.
#pragma once

#include "exchange/exportrange.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace exchange {

enum class ExportFormat { ICalendar, Markdown };

struct ExportChoice
{
    ExportFormat format = ExportFormat::ICalendar;
    RangeKind range = RangeKind::AllDays;
    bool includeToDo = true;
    friend bool operator==(const ExportChoice &, const ExportChoice &) = default;
};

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
