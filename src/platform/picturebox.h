// PictureBox: a widget whose drawing persists in an image, addressed in twips, with a current
// position, a text colour and font, Print, lines and boxes, text measuring and a Tag text.
#pragma once

#include "themecolour.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>

namespace platform {

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // The inner size in twips.
    double scaleWidth() const;
    double scaleHeight() const;

    // Palette roles are looked up each time something is drawn.
    ThemeColour foreColor() const { return m_foreColor; }
    void setForeColor(ThemeColour colour) { m_foreColor = colour; }
    ThemeColour backColor() const { return m_backColor; }
    void setBackColor(ThemeColour colour) { m_backColor = colour; }

    // The drawing font, Arial 8.25 pt unless set; separate from the widget's own font so
    // that switching bold on and off does not ripple font-change events through the widget.
    QFont drawFont() const { return m_font; }
    void setDrawFont(const QFont &font);
    bool fontBold() const { return m_font.bold(); }
    void setFontBold(bool bold);
    bool fontItalic() const { return m_font.italic(); }
    void setFontItalic(bool italic);

    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    // Prints at the current position (the top of the text there) in the text colour; then
    // the position goes to the start of the next line, unless endLine is false, when it
    // stays on the line just after the text.
    void print(const QString &text, bool endLine = true);
    void line(double x1, double y1, double x2, double y2, ThemeColour colour);
    void box(double x1, double y1, double x2, double y2, ThemeColour colour);
    void fillBox(double x1, double y1, double x2, double y2, ThemeColour colour);
    // Fills the whole image with the background colour and puts the position at 0, 0.
    void cls();

    // Measured with the drawing font on the image's resolution, in twips.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;

    // The persistent drawing, sized to the widget.
    const QImage &image() const;

signals:
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; the point in twips.
    void mouseDown(int button, int shift, float x, float y);
    // keyCode: the virtual-key code of the key (37 to 40 for the arrows).
    void keyDown(int keyCode, int shift);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A hidden widget gets no resize event until shown, so every drawing call checks.
    void ensureImageSize() const;
    // One painter stays open on the image while drawing goes on, since opening one for
    // every box and text costs more than the drawing; it is closed before the image is read.
    QPainter &painter();
    void endPainting() const;
    const QFontMetrics &metrics() const;
    int toPixelX(double twips) const;
    int toPixelY(double twips) const;

    QString m_tag;
    ThemeColour m_foreColor;
    ThemeColour m_backColor;
    QFont m_font;
    double m_currentX = 0;
    double m_currentY = 0;
    mutable QImage m_image;
    mutable std::optional<QFontMetrics> m_metrics;
    mutable QPainter m_painter; // after m_image: it ends before the image goes
    bool m_painterFontStale = true;
};

} // namespace platform
