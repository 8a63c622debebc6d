// RetainedCanvas: a widget whose drawing stays in an image, addressed in twips, with a cursor
// position for text, a pen colour, a drawing font, lines and rectangles, and text measuring.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace grid {

class RetainedCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit RetainedCanvas(QWidget *parent = nullptr);

    // The inner size in twips.
    double widthInTwips() const;
    double heightInTwips() const;

    // The text colour, the palette's Text unless set; looked up when text is drawn.
    QColor penColor() const;
    void setPenColor(const QColor &colour) { m_penColor = colour; }
    // What clear() and a grown image fill with: the palette's Button unless set.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &colour) { m_backgroundColor = colour; }

    // The drawing font, Arial 8.25 pt; separate from the widget's own font so that switching
    // bold on and off does not ripple font-change events through the widget.
    const QFont &drawingFont() const { return m_font; }
    void setDrawingFontBold(bool bold);
    void setDrawingFontItalic(bool italic);

    QPointF cursorPosition() const { return m_cursor; }
    void setCursorPosition(QPointF twips) { m_cursor = twips; }

    enum class CursorAfter { NextLine, EndOfText };
    // Draws text with its top at the cursor position in the pen colour; then the cursor goes
    // to the start of the next line, or stays on the line just after the text.
    void drawTextAtCursor(const QString &text, CursorAfter after = CursorAfter::NextLine);
    // Lines and rectangles run between two corner points and leave the cursor on the second.
    void drawLine(double x1, double y1, double x2, double y2, const QColor &colour);
    void drawRectOutline(double x1, double y1, double x2, double y2, const QColor &colour);
    void fillRect(double x1, double y1, double x2, double y2, const QColor &colour);
    // Fills the whole image with the background colour and puts the cursor at 0, 0.
    void clear();

    // Measured with the drawing font on the image's resolution, in twips.
    double textWidthInTwips(const QString &text) const;
    double lineHeightInTwips() const;

    // The kept drawing, sized to the widget, with what drawLater() left pending drawn.
    const QImage &image() const;

protected:
    // The drawing is out of date: drawPending() draws it when it is next shown or read, so
    // that changes in a row, or before the widget is first shown, draw once.
    void drawLater();
    virtual void drawPending() { }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A hidden widget gets no resize event until shown, so every drawing call checks.
    void ensureImageSize() const;
    // One painter stays open on the image while drawing goes on, since opening one for
    // every rectangle and text costs more than the drawing; it is closed before the image is
    // read.
    QPainter &painter();
    void endPainting() const;
    const QFontMetrics &metrics() const;
    void fontChanged();
    // What was drawn is to be shown.
    void changed();
    void drawWhatIsPending() const;

    std::optional<QColor> m_penColor;
    std::optional<QColor> m_backgroundColor;
    QFont m_font;
    // The family asked for, and the one its upright font is shown in; none until italic.
    QString m_uprightFamily;
    QString m_familyShown;
    QPointF m_cursor;
    mutable QImage m_image;
    mutable std::optional<QFontMetrics> m_metrics;
    mutable QPainter m_painter; // after m_image: it ends before the image goes
    bool m_painterFontStale = true;
    mutable bool m_drawingPending = false;
    bool m_drawingForPaint = false;
};

} // namespace grid
