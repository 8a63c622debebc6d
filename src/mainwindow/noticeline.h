// NoticeLine: a line of text for a bar across the window, as wide as the bar and as high as
// its text wrapped at that width.
#pragma once

#include <QLabel>

namespace mainwindow {

// A tool bar lays out its widgets by their size hints alone, with no height for a width: a
// wrapped label would be given the width of its longest word, or, to keep the window's width,
// none at all. This one asks for little width, takes all that the bar has, and asks for the
// height its text needs there.
class NoticeLine : public QLabel
{
    Q_OBJECT
public:
    explicit NoticeLine(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_heightAsked = -1;
};

} // namespace mainwindow
