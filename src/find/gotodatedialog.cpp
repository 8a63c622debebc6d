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

// Offers a date field with a calendar pop-up and turns the field's text into a day on OK. A picked
// day is only written into the field as text, so typed and picked days take the same path through
// accept(), the one place that parses and sets the result. A text that fails to parse leaves the
// dialog open with the reason in a label that is hidden until then.
GoToDateDialog::GoToDateDialog(QDate selected, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("goToDateDialog"));
    setWindowTitle(tr("Go to Date"));

    // The C locale gives English month names whatever the user's locale, matching the long form
    // shown in the tooltip.
    m_field = new QLineEdit(QLocale::c().toString(selected, u"MMMM d, yyyy"), this);
    m_field->setObjectName(QStringLiteral("goToDateField"));
    m_field->setAccessibleName(tr("Date"));
    m_field->setToolTip(tr("2002-09-22, September 22, 2002, Sep 22, 2002 or %1")
                            .arg(QLocale().toString(QDate(2002, 9, 22), QLocale::ShortFormat)));
    m_field->selectAll();
    // Room for the longest date text and some more.
    m_field->setMinimumWidth(
        m_field->fontMetrics().horizontalAdvance(QStringLiteral("September 30, 2002")) * 3 / 2);
    auto *label = new QLabel(tr("&Date:"), this);
    label->setBuddy(m_field);

    // The calendar pop-up: picking a day puts it into the field.
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("goToDateCalendar"));
    // The calendar offers only days that the note table covers.
    m_calendar->setDateRange(notes::firstDay(), notes::lastDay());
    m_calendar->setSelectedDate(selected);
    auto *menu = new QMenu(this);
    // A menu holds actions, not widgets, so the calendar is wrapped in one, which takes ownership
    // of it.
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
    // A click inside the embedded calendar does not trigger the menu's action, so the menu is
    // closed by hand.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this, menu](QDate day) {
        m_field->setText(QLocale::c().toString(day, u"MMMM d, yyyy"));
        menu->close();
        m_field->setFocus();
    });

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("goToDateError"));
    m_error->setWordWrap(true);
    m_error->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK reaches the override below, so the dialog cannot close as accepted before the text has
    // been parsed.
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
        m_field->setFocus();
        // Selecting the rejected text lets the next keystroke replace it.
        m_field->selectAll();
        return;
    }
    // Stored before the base call, which ends the dialog and lets the caller read chosenDate().
    // After a cancel with no accept, the date stays invalid.
    m_chosen = typed.date;
    QDialog::accept();
}

} // namespace find
