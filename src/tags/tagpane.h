// The tag pane: every tag with the number of days that hold it, by count or by name, filtered
// by what is typed; the days of the chosen tag, each with the line that holds it; the sums of
// a numeric tag; and the buttons that rename and remove a tag, whose change the window makes.
#pragma once

#include "find/findresults.h"
#include "notes/notetable.h"
#include "tagindex.h"

#include <QDate>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;

namespace calendar {
class Calendar;
}

namespace grid {
class MonthGrid;
}

namespace tags {

class TagPane : public QWidget
{
    Q_OBJECT
public:
    // Lists the calendar's tags and steps from the grid's selected day. The index follows
    // every change of the calendar: a day typed into is read again at once, a change of many
    // days once the pane is shown.
    TagPane(
        const calendar::Calendar &calendar, const grid::MonthGrid &grid, QWidget *parent = nullptr);

    // Shows the pane with the filter field focused.
    void open();
    // Chooses the tag of `key` in the list, if the list holds it.
    void chooseTag(const QString &key);
    // The key of the chosen tag; empty when none is chosen.
    QString chosenTag() const { return m_chosen; }
    // The chosen tag as first written.
    QString chosenTagShown() const;

    // The index, brought up to date with the calendar.
    const TagIndex &index();
    // The index brought up to date, then the lists made again.
    void refresh();

    // The day after (or before) the selected day that holds the chosen tag, round the ends.
    void findNext();
    void findPrevious();

    // How long after a change the lists follow it.
    static constexpr int kDelayMs = 200;

    QSize sizeHint() const override;

signals:
    // A day of the chosen tag was chosen from the list or by a step.
    void dayChosen(QDate day, const find::LineMatch &match);
    // The buttons: the window asks and makes the change.
    void renameRequested(const QString &key);
    void removeRequested(const QString &key);
    // The days of the tag shaded in the year overview.
    void shadeRequested(const QString &key);
    // Escape or Close.
    void closeRequested();

private:
    void noteChanged(QDate day);
    void notesChanged();
    void fillTagList();
    void fillDays();
    void step(bool forward);
    void chooseRow(int row);
    void showSums(QDate inMonth);

    const calendar::Calendar &m_calendar;
    const notes::NoteTable &m_table; // the calendar's
    const grid::MonthGrid &m_grid;

    TagIndex m_index;
    // Days changed many at once since the index last read them.
    bool m_indexStale = true;
    QString m_chosen;

    QLineEdit *m_filter = nullptr;
    QComboBox *m_order = nullptr;
    QListWidget *m_tagList = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_sums = nullptr;
    QListView *m_days = nullptr;
    QPushButton *m_rename = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_shade = nullptr;
    find::FindResultsModel m_results;
    QTimer m_delay;
};

} // namespace tags
