// On This Day: a window that lists the selected date's notes in every other year, newest
// first; Enter or a double-click selects that day and closes it.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <QDialog>

class QListWidget;

namespace find {

class OnThisDayWindow : public QDialog
{
    Q_OBJECT
public:
    OnThisDayWindow(const notes::NoteTable &table, QDate selected, QWidget *parent = nullptr);

signals:
    void daySelected(QDate day);

private:
    QListWidget *m_list = nullptr;
};

} // namespace find
