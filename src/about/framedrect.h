// FramedRect: a rectangle filled with the palette's Base colour inside a border of its own
// colour, drawn under the labels of a dialog.
#pragma once

#include <QColor>
#include <QWidget>

namespace about {

class FramedRect : public QWidget
{
    Q_OBJECT
public:
    FramedRect(QWidget *parent, const QColor &borderColour, int borderWidthPixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColour;
    int m_borderWidth;
};

} // namespace about
