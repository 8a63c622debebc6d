// The find pane: a search field, the line that counts the matching days and the results
// list. It searches every note 200 ms after the last keystroke, a few years at a time so the
// field never waits, and steps to the next or previous matching day.
#pragma once

#include "findresults.h"
#include "matcher.h"
#include "notes/notetable.h"

#include <QDate>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace calendar {
class Calendar;
}

namespace grid {
class MonthGrid;
}
class QLineEdit;
class QListView;

namespace find {

class FindPane : public QWidget
{
    Q_OBJECT
public:
    // Searches the calendar's notes and To Do list, and steps from the grid's selected day;
    // every change of the calendar is found again before the results are used.
    FindPane(
        const calendar::Calendar &calendar, const grid::MonthGrid &grid, QWidget *parent = nullptr);

    // Shows the pane with the field focused and its text selected.
    void open();

    // The matching day after (or before) the selected day, round the ends; the search runs to
    // its end first. Nothing happens while the field is empty.
    void findNext();
    void findPrevious();

    // A note or the To Do list changed: the results are found again before they are used.
    void notesChanged();

    QString searchText() const;

    static constexpr int kDelayMs = 200;

    // The field, the count and some eight results.
    QSize sizeHint() const override;

signals:
    // A matching day was chosen from the list or by a step.
    void dayChosen(QDate day, const find::LineMatch &match);
    void toDoChosen(const find::LineMatch &match);
    // Escape: the window hides the pane and gives focus back.
    void closeRequested();

private:
    void startSearch();
    void searchSlice();
    void prepareSlice();
    void finishSearch();
    bool searching() const { return m_nextYear <= notes::kLastYear; }
    void step(bool forward);
    void chooseRow(int row);
    void showCount(const QString &note = {});

    const calendar::Calendar &m_calendar;
    const notes::NoteTable &m_table; // the calendar's
    const grid::MonthGrid &m_grid;

    QLineEdit *m_field = nullptr;
    QLabel *m_status = nullptr;
    QListView *m_list = nullptr;
    FindResultsModel m_results;

    NoteSearch m_search;
    Query m_query;
    QString m_searchedText; // the field's text that m_results belong to
    int m_nextYear = notes::kLastYear + 1; // the next year to search; past the last when done
    bool m_stale = false;
    QTimer m_delay;
    QTimer m_slices;
    // The notes' search forms are made while the first text is typed, so the first search is
    // as quick as the later ones.
    int m_nextYearToPrepare = notes::kFirstYear;
    QTimer m_preparing;
};

} // namespace find
