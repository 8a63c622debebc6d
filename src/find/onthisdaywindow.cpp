// The On This Day window.
#include "onthisdaywindow.h"

#include "onthisday.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

namespace find {

namespace {

// Fills a dialog once, in its constructor, with the days onThisDay finds for the selected date.
// Each row carries its date as item data; activating a row reads that date back, emits daySelected
// and accepts the dialog, while Close rejects it without emitting daySelected. The note table is
// read only during construction, so a note changed later does not alter the rows.
constexpr int kShownLines = 2;

} // namespace

OnThisDayWindow::OnThisDayWindow(const notes::NoteTable &table, QDate selected, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("onThisDayWindow"));
    setWindowTitle(QStringLiteral("On This Day"));
    auto *layout = new QVBoxLayout(this);

    const std::vector<QDate> days = onThisDay(table, selected);
    auto *heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("onThisDayHeading"));
    // The C locale keeps the month name in English whatever the system's language, to match the
    // fixed English words around it.
    heading->setText(days.empty()
            ? QStringLiteral("No other year holds a note on %1.")
                  .arg(QLocale::c().toString(selected, u"MMMM d"))
            : QStringLiteral("%1 in other years:").arg(QLocale::c().toString(selected, u"MMMM d")));
    layout->addWidget(heading);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("onThisDayList"));
    m_list->setAccessibleName(QStringLiteral("Notes on this day"));
    for (const QDate day : days) {
        auto *item = new QListWidgetItem(
            QLocale::c().toString(day, u"yyyy, dddd: ") + firstLines(table.note(day), kShownLines),
            m_list);
        item->setData(Qt::UserRole, day);
    }
    m_list->setCurrentRow(0);
    // With no days the list is hidden and the heading alone gives the answer.
    m_list->setVisible(!days.empty());
    layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // Emitted before accept(), so directly connected slots run before the dialog closes.
        emit daySelected(item->data(Qt::UserRole).toDate());
        accept();
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &OnThisDayWindow::reject);
    layout->addWidget(buttons);
    resize(520, 320);
}

} // namespace find
