// MainWindow: the tag pane in the find pane's dock, a tagged day shown, a tag renamed or
// removed as one command on the undo stack, and a tag's days shaded in the year overview.
#include "editor/bulletedtextedit.h"
#include "find/findcontroller.h"
#include "grid/monthgrid.h"
#include "mainwindow.h"
#include "tags/tagdialogs.h"
#include "tags/tagpane.h"
#include "tags/tagrewrite.h"
#include "tags/tagtext.h"
#include "undo/notechangecommand.h"
#include "yearoverview/yearoverview.h"
#include "yearoverview/yearoverviewwindow.h"

#include <QApplication>

// Makes the pane at its first use and returns the same one after that, so it is added to the find
// dock and connected just once. Until then m_tagPane is null, which stepFound() checks for.
tags::TagPane &MainWindow::tagPane()
{
    if (m_tagPane)
        return *m_tagPane;
    m_tagPane = new tags::TagPane(m_calendar, *m_monthGrid);
    m_find->addPage(m_tagPane);
    connect(m_tagPane, &tags::TagPane::closeRequested, m_find, &find::FindController::closePane);
    connect(m_tagPane, &tags::TagPane::dayChosen, this,
        [this](QDate day, const find::LineMatch &match) {
            // The day comes first: the match belongs to that day's note, which must be in the
            // editor before it can be selected there.
            m_monthGrid->setSelectedDate(day);
            find::selectMatch(*m_dayEditor, match);
        });
    connect(m_tagPane, &tags::TagPane::renameRequested, this, &MainWindow::renameTag);
    connect(m_tagPane, &tags::TagPane::removeRequested, this, &MainWindow::removeTag);
    connect(m_tagPane, &tags::TagPane::shadeRequested, this, &MainWindow::shadeTag);
    return *m_tagPane;
}

void MainWindow::openTags()
{
    // tagPane() fills m_tagPane, so the next line can use it without a check.
    m_find->openPage(&tagPane());
    m_tagPane->open();
}

void MainWindow::stepFound(bool forward)
{
    // Find Next and Previous follow the page that is shown: the tag pane if it exists and is in
    // front, otherwise the find pane.
    if (m_tagPane && m_find->currentPage() == m_tagPane)
        forward ? m_tagPane->findNext() : m_tagPane->findPrevious();
    else
        forward ? m_find->findNext() : m_find->findPrevious();
}

void MainWindow::renameTag(const QString &key)
{
    const QString shown = m_tagPane->chosenTagShown();
    // A copy of the tag's days, taken before the notes change. Its size also gives the dialog its
    // count of days.
    const std::vector<QDate> days = m_tagPane->index().days(key);
    const auto newTag = tags::askNewTagName(this, shown, int(days.size()));
    if (!newTag)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The lambda holds the days, the key and the new name by reference, so it is valid only while
    // this method runs. All the days become one command, taken back by one Undo.
    pushNoteChange(undo::recordChange(m_calendar, tags::renameCommandText(shown),
        [&](notes::NoteTable &table) { tags::renameInNotes(table, days, key, *newTag); }));
    QApplication::restoreOverrideCursor();
    m_tagPane->refresh();
    // Comes after refresh(), so that the renamed tag is in the list to be chosen. The pane knows
    // tags by key, hence tagKey().
    m_tagPane->chooseTag(tags::tagKey(*newTag));
}

void MainWindow::removeTag(const QString &key)
{
    const QString shown = m_tagPane->chosenTagShown();
    const std::vector<QDate> days = m_tagPane->index().days(key);
    // Declining leaves the notes and the undo stack as they were.
    if (!tags::confirmRemoveTag(this, shown, int(days.size())))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pushNoteChange(undo::recordChange(m_calendar, tags::removeCommandText(shown),
        [&](notes::NoteTable &table) { tags::removeFromNotes(table, days, key); }));
    QApplication::restoreOverrideCursor();
}

void MainWindow::shadeTag(const QString &key)
{
    auto *overview = findChild<yearoverview::YearOverview *>(QStringLiteral("yearOverview"));
    if (!overview)
        return;
    // Opened before window() is asked for, and the result is still checked for null. A tag "choir"
    // on 12 days is labelled "choir: 12 days"; a single day has its own wording.
    overview->open();
    const std::vector<QDate> days = m_tagPane->index().days(key);
    const QString shown = m_tagPane->chosenTagShown();
    if (yearoverview::YearOverviewWindow *window = overview->window())
        window->setMarkedDays(QSet<QDate>(days.begin(), days.end()),
            days.size() == 1 ? tr("%1: 1 day").arg(shown)
                             : tr("%1: %2 days").arg(shown).arg(days.size()));
}
