// Helpers that build the fixed About and Reference forms from positions in twips.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>

namespace about {

inline const QColor kDarkRed = QColor(128, 0, 0);
inline const QColor kPaleYellow = QColor(255, 255, 128);
inline const QColor kBlue = QColor(0, 0, 255);
inline const QColor kRed = QColor(255, 0, 0);
inline const QColor kBlack = QColor(0, 0, 0);

// Makes the maker's logo and the picture of the main window available as resources.
void registerResources();

QRect pixelRect(int left, int top, int width, int height);
QPoint pixelPoint(int x, int y);
QFont arialFont(double points, bool bold = false, bool italic = false);

// Makes a label transparent, of plain text at a box in twips, its text at the top of the box.
void setUpLabel(QLabel *label, const QString &name, const QString &text, const QRect &twips,
    const QFont &font, Qt::Alignment horizontal);

template<class Label = QLabel>
Label *addLabel(QWidget *form, const QString &name, const QString &text, const QRect &twips,
    const QFont &font, Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto *label = new Label(form);
    setUpLabel(label, name, text, twips, font, horizontal);
    return label;
}
void setTextColour(QWidget *widget, const QColor &colour);

// Makes a fixed-size dialog of the given client size in twips, with a title and a close
// button but no minimise or maximise button, modal and deleted when it closes.
void setUpFixedDialog(QWidget *form, const QString &caption, int widthTwips, int heightTwips);

} // namespace about
