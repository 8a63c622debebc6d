// The results list's model and delegate.
#include "findresults.h"

#include "resulttext.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace find {

namespace {

// Holds the matching days and an optional To Do match as one flat list, the To Do row last, and
// draws its rows. Each change of the rows runs between the model's begin and end calls, so
// attached views stay in step. The texts are built on demand in data(), and the delegate reads the
// rich one back through RichTextRole when it paints.
const QString kToDoName = QStringLiteral("To Do");

QString rowName(const FindResultsModel &model, int row)
{
    return row == model.toDoRow() ? kToDoName : resultDayText(model.days()[size_t(row)].day);
}

const LineMatch &rowMatch(const FindResultsModel &model, int row)
{
    return row == model.toDoRow() ? *model.toDo() : model.days()[size_t(row)].match;
}

} // namespace

void FindResultsModel::clear()
{
    beginResetModel();
    m_days.clear();
    m_toDo.reset();
    endResetModel();
}

void FindResultsModel::appendDays(std::vector<DayMatch> days)
{
    // An empty slice would announce a last row before the first, which beginInsertRows does not
    // allow.
    if (days.empty())
        return;
    const int first = int(m_days.size());
    // Both row numbers are inclusive: 3 days added to 10 become rows 10 to 12, and a To Do row
    // moves from 10 to 13.
    beginInsertRows({}, first, first + int(days.size()) - 1);
    m_days.insert(
        m_days.end(), std::make_move_iterator(days.begin()), std::make_move_iterator(days.end()));
    endInsertRows();
}

void FindResultsModel::setToDo(std::optional<LineMatch> match)
{
    // The old match leaves as a row of its own before a new one enters, so nullopt simply clears
    // it.
    if (m_toDo) {
        beginRemoveRows({}, toDoRow(), toDoRow());
        m_toDo.reset();
        endRemoveRows();
    }
    if (match) {
        beginInsertRows({}, int(m_days.size()), int(m_days.size()));
        m_toDo = std::move(match);
        endInsertRows();
    }
}

int FindResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_days.size()) + (m_toDo ? 1 : 0);
}

QVariant FindResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return QString(rowName(*this, row) + QStringLiteral(": ") + rowMatch(*this, row).line);
    case RichTextRole:
        return QString(rowName(*this, row).toHtmlEscaped() + QStringLiteral("&emsp;")
            + highlightedLine(rowMatch(*this, row)));
    default:
        return {};
    }
}

void RichTextDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // With its text emptied, the style draws only the background and selection; the document draws
    // the words on top.
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QTextDocument doc;
    doc.setDefaultFont(opt.font);
    doc.setDocumentMargin(2);
    doc.setHtml(index.data(FindResultsModel::RichTextRole).toString());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = opt.palette;
    // The document layout takes its default text colour from this palette's Text role, so a
    // selected row needs the highlighted colour put there.
    context.palette.setColor(QPalette::Text,
        opt.palette.color(
            opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    painter->save();
    painter->translate(textRect.topLeft());
    // The painter's origin has already moved to the text's corner, so the clip is moved back by
    // the same amount.
    painter->setClipRect(textRect.translated(-textRect.topLeft()));
    doc.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize RichTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // One line of text: rows of a uniform height keep a list of thousands quick.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(option.fontMetrics.height() + 6);
    return size;
}

} // namespace find
