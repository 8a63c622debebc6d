// Helpers that build the fixed-size About and Reference dialogs from positions in twips.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>

class QDialog;

namespace about {

inline const QColor kDarkRed(128, 0, 0);
inline const QColor kPaleYellow(255, 255, 128);
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);

// Makes the maker's logo and the picture of the main window available as resources.
void registerResources();

QRect rectFromTwips(const QRect &twips);
QPoint pointFromTwips(const QPoint &twips);

// Makes a label transparent, of plain text at a box in twips, its text at the top of the box.
void setUpLabel(QLabel *label, const QString &name, const QString &text, const QRect &twips,
    const QFont &font, Qt::Alignment horizontal);

template<class Label = QLabel>
Label *addLabel(QWidget *dialog, const QString &name, const QString &text, const QRect &twips,
    const QFont &font, Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto *label = new Label(dialog);
    setUpLabel(label, name, text, twips, font, horizontal);
    return label;
}
void setTextColour(QWidget *widget, const QColor &colour);

// Adds the dialog's default button "OK", which has the focus and accepts the dialog.
void addOkButton(QDialog *dialog, const QRect &twips);

// Makes a fixed-size dialog of the given client size in twips, with a title and a close
// button but no minimise or maximise button, modal and deleted when it closes.
void setUpFixedSizeDialog(QDialog *dialog, const QString &title, int widthTwips, int heightTwips);

} // namespace about
