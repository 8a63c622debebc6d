// The find pane's results: a list model over the matching days (and the To Do list), and the
// delegate that draws each row with the match in bold.
#pragma once

#include "matcher.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

namespace find {

class FindResultsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // The row as rich text: the day's name and the line with the match in bold.
    static constexpr int RichTextRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    void clear();
    // Days found by a slice of the search, later than those already listed.
    void appendDays(std::vector<DayMatch> days);
    void setToDo(std::optional<LineMatch> match);

    const std::vector<DayMatch> &days() const { return m_days; }
    const std::optional<LineMatch> &toDo() const { return m_toDo; }
    // The row of the To Do list's match, after the days; -1 when it has none.
    int toDoRow() const { return m_toDo ? int(m_days.size()) : -1; }

    int rowCount(const QModelIndex &parent = {}) const override;
    // Qt::DisplayRole gives the row as plain text, for screen readers.
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<DayMatch> m_days;
    std::optional<LineMatch> m_toDo;
};

class RichTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace find
