// The "Export" dialog.
#include "exchange/exportdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace exchange {

namespace {

// Fills the dialog's widgets from an ExportChoice and reads a new one back from them. The
// constructor adds a titled box for each question with addGroup, puts its options there with
// addOption, and checks the option that equals the given choice. The given choice is never
// changed: choice() builds its result from the buttons and the check box alone. Closing the dialog
// writes no file, so the caller acts on the result.
QRadioButton *addOption(
    QGroupBox *box, QButtonGroup *group, const QString &text, const char *name, bool checked)
{
    auto *option = new QRadioButton(text, box);
    option->setObjectName(QLatin1String(name));
    option->setChecked(checked);
    group->addButton(option);
    box->layout()->addWidget(option);
    return option;
}

QGroupBox *addGroup(QVBoxLayout *layout, const QString &title, const char *name)
{
    auto *box = new QGroupBox(title);
    box->setObjectName(QLatin1String(name));
    // The layout must be set before the box is returned, because addOption reaches it through
    // box->layout() and would otherwise call through a null pointer.
    box->setLayout(new QVBoxLayout);
    // The box is made without a parent; adding it to the dialog's layout gives it one, and with
    // that an owner that deletes it.
    layout->addWidget(box);
    return box;
}

} // namespace

ExportDialog::ExportDialog(QWidget *parent, const ExportChoice &choice, QDate selected)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("exportDialog"));
    setWindowTitle(QStringLiteral("Export"));
    auto *layout = new QVBoxLayout(this);

    QGroupBox *format = addGroup(layout, QStringLiteral("Format"), "formatGroup");
    auto *formats = new QButtonGroup(this);
    m_iCalendar = addOption(format, formats, QStringLiteral("&iCalendar (.ics)"), "iCalendarFormat",
        choice.format == ExportFormat::ICalendar);
    m_markdown = addOption(format, formats, QStringLiteral("&Markdown (.md)"), "markdownFormat",
        choice.format == ExportFormat::Markdown);

    QGroupBox *range = addGroup(layout, QStringLiteral("Days"), "rangeGroup");
    auto *ranges = new QButtonGroup(this);
    m_allDays = addOption(range, ranges, QStringLiteral("&All days"), "allDaysRange",
        choice.range == RangeKind::AllDays);
    // For 14 September 2002 the two labels end in "(2002)" and "(September 2002)". rangeTitle
    // clamps the day as dayRange does, so the label names the period that will be exported.
    m_year = addOption(range, ranges,
        QStringLiteral("The selected &year (%1)").arg(rangeTitle(RangeKind::Year, selected)),
        "yearRange", choice.range == RangeKind::Year);
    m_month = addOption(range, ranges,
        QStringLiteral("The selected m&onth (%1)").arg(rangeTitle(RangeKind::Month, selected)),
        "monthRange", choice.range == RangeKind::Month);

    m_includeToDo = new QCheckBox(QStringLiteral("Include the &To Do list"), this);
    m_includeToDo->setObjectName(QStringLiteral("includeToDo"));
    m_includeToDo->setChecked(choice.includeToDo);
    layout->addWidget(m_includeToDo);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Export..."));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("exportButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ExportChoice ExportDialog::choice() const
{
    ExportChoice c;
    // iCalendar and all days are what remains when the other buttons are unchecked, so m_iCalendar
    // and m_allDays are not read. A new format or range needs its own test here, or it would come
    // back as one of these.
    c.format = m_markdown->isChecked() ? ExportFormat::Markdown : ExportFormat::ICalendar;
    c.range = m_year->isChecked() ? RangeKind::Year
        : m_month->isChecked()    ? RangeKind::Month
                                  : RangeKind::AllDays;
    c.includeToDo = m_includeToDo->isChecked();
    return c;
}

} // namespace exchange
