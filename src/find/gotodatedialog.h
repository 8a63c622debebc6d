// Go to Date: a small dialog with a date field and a calendar pop-up. A text that names no day
// of the calendar keeps it open and says why under the field.
#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLabel;
class QLineEdit;

namespace find {

class GoToDateDialog : public QDialog
{
    Q_OBJECT
public:
    // The field starts with `selected`, its text selected, so typing replaces it; the calendar
    // pop-up's weeks start on `firstDayOfWeek`, as the month grid's do.
    explicit GoToDateDialog(
        QDate selected, QWidget *parent = nullptr, Qt::DayOfWeek firstDayOfWeek = Qt::Sunday);

    // The day typed or picked, once the dialog was accepted.
    QDate chosenDate() const { return m_chosen; }

    // Reads the field: closes with the day, or stays open and shows why there is none.
    void accept() override;

private:
    QLineEdit *m_field = nullptr;
    QLabel *m_error = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QDate m_chosen;
};

} // namespace find
