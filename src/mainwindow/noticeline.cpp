// NoticeLine: its size hint follows the width it was given.
#include "noticeline.h"

#include <QResizeEvent>

namespace mainwindow {

namespace {

// The width asked for: enough for a few words on a line, so that the window never widens for it.
int leastWidth(const QLabel &label)
{
    return label.fontMetrics().averageCharWidth() * 12;
}

} // namespace

NoticeLine::NoticeLine(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize NoticeLine::sizeHint() const
{
    return {leastWidth(*this), heightForWidth(std::max(width(), leastWidth(*this)))};
}

QSize NoticeLine::minimumSizeHint() const
{
    // One line: the window's least height does not follow the line's wrapping.
    return {leastWidth(*this), heightForWidth(QWIDGETSIZE_MAX)};
}

void NoticeLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // The bar reads the new height from the size hint; a height that depends on the width
    // alone settles after one more layout.
    const int height = heightForWidth(width());
    if (height != m_heightAsked) {
        m_heightAsked = height;
        updateGeometry();
    }
}

} // namespace mainwindow
