// The Go to Date dialog.
#include "gotodatedialog.h"

#include "notes/notetable.h"
#include "typeddate.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace find {

GoToDateDialog::GoToDateDialog(QDate selected, QWidget *parent, Qt::DayOfWeek firstDayOfWeek)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("goToDateDialog"));
    setWindowTitle(tr("Go to Date"));

    m_field = new QLineEdit(typedDateText(selected), this);
    m_field->setObjectName(QStringLiteral("goToDateField"));
    m_field->setAccessibleName(tr("Date"));
    const QDate example(2002, 9, 22);
    QString abbreviated = platform::monthDayYearFormat();
    abbreviated.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    //: The forms of a date that the field reads: the language's long one, abbreviated, short
    m_field->setToolTip(
        tr("2002-09-22, %1, %2 or %3")
            .arg(typedDateText(example), typedDateText(example, QLocale(), abbreviated),
                QLocale().toString(example, QLocale::ShortFormat)));
    m_field->selectAll();
    // Room for the longest date text and some more.
    m_field->setMinimumWidth(
        m_field->fontMetrics().horizontalAdvance(typedDateText(QDate(2002, 9, 30))) * 3 / 2);
    auto *label = new QLabel(tr("&Date:"), this);
    label->setBuddy(m_field);

    // The calendar pop-up: picking a day puts it into the field.
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("goToDateCalendar"));
    m_calendar->setDateRange(notes::firstDay(), notes::lastDay());
    m_calendar->setSelectedDate(selected);
    m_calendar->setFirstDayOfWeek(firstDayOfWeek);
    auto *menu = new QMenu(this);
    auto *holder = new QWidgetAction(menu);
    holder->setDefaultWidget(m_calendar);
    menu->addAction(holder);
    auto *pick = new QToolButton(this);
    pick->setObjectName(QStringLiteral("goToDateCalendarButton"));
    pick->setText(tr("…"));
    pick->setAccessibleName(tr("Calendar"));
    pick->setToolTip(tr("Pick the day on a calendar"));
    pick->setPopupMode(QToolButton::InstantPopup);
    pick->setMenu(menu);
    connect(m_calendar, &QCalendarWidget::clicked, this, [this, menu](QDate day) {
        m_field->setText(typedDateText(day));
        menu->close();
        m_field->setFocus();
    });

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("goToDateError"));
    m_error->setWordWrap(true);
    m_error->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToDateDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GoToDateDialog::reject);
    connect(m_field, &QLineEdit::textEdited, m_error, &QLabel::hide);

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_field, 1);
    row->addWidget(pick);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
}

void GoToDateDialog::accept()
{
    const TypedDate typed = parseTypedDate(m_field->text());
    if (!typed.ok()) {
        m_error->setText(typed.error);
        m_error->show();
        // A window's layout keeps it at its minimum height, which holds a wrapped label's lines
        // at its minimum width only: the reason gets the height its lines need at this width.
        layout()->activate();
        if (const int needed = heightForWidth(width()); needed > height())
            resize(width(), needed);
        m_field->setFocus();
        m_field->selectAll();
        return;
    }
    m_chosen = typed.date;
    QDialog::accept();
}

} // namespace find
