// Shape: a rectangle with an optional border and fill, drawn under the labels of a form.
#pragma once

#include "platform/themecolour.h"

#include <QWidget>
#include <optional>

namespace about {

class Shape : public QWidget
{
    Q_OBJECT
public:
    // No colour means no border or no fill.
    Shape(QWidget *parent, std::optional<platform::ThemeColour> borderColour, int borderWidthPixels,
        std::optional<platform::ThemeColour> fillColour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<platform::ThemeColour> m_borderColour;
    int m_borderWidth;
    std::optional<platform::ThemeColour> m_fillColour;
};

} // namespace about
