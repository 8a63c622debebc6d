// The On This Day window.
#include "onthisdaywindow.h"

#include "onthisday.h"
#include "platform/showndates.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

namespace find {

namespace {

constexpr int kShownLines = 2;

} // namespace

OnThisDayWindow::OnThisDayWindow(const notes::NoteTable &table, QDate selected, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("onThisDayWindow"));
    setWindowTitle(tr("On This Day"));
    auto *layout = new QVBoxLayout(this);

    const std::vector<QDate> days = onThisDay(table, selected);
    auto *heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("onThisDayHeading"));
    heading->setText(days.empty()
            ? tr("No other year holds a note on %1.").arg(platform::monthAndDay(selected))
            : tr("%1 in other years:").arg(platform::monthAndDay(selected)));
    layout->addWidget(heading);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("onThisDayList"));
    m_list->setAccessibleName(tr("Notes on this day"));
    for (const QDate day : days) {
        auto *item = new QListWidgetItem(
            //: One line of the list: the year and weekday, then the note's first lines
            tr("%1, %2: %3")
                .arg(QString::number(day.year()), platform::weekdayName(day.dayOfWeek()),
                    firstLines(table.note(day), kShownLines)),
            m_list);
        item->setData(Qt::UserRole, day);
    }
    m_list->setCurrentRow(0);
    m_list->setVisible(!days.empty());
    layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        emit daySelected(item->data(Qt::UserRole).toDate());
        accept();
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &OnThisDayWindow::reject);
    layout->addWidget(buttons);
    resize(520, 320);
}

} // namespace find
