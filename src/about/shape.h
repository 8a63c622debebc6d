// Shape: a rectangle with an optional border and fill, drawn under the labels of a form.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

namespace about {

class Shape : public QWidget
{
    Q_OBJECT
public:
    // Colours are 0xBBGGRR or system colours; no value means no border or no fill.
    Shape(QWidget *parent, std::optional<std::uint32_t> borderColour, int borderWidthPixels,
        std::optional<std::uint32_t> fillColour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<std::uint32_t> m_borderColour;
    int m_borderWidth;
    std::optional<std::uint32_t> m_fillColour;
};

} // namespace about
