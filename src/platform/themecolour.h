// ThemeColour: a colour to draw with, either a fixed QColor or a role of the palette that is
// looked up when it is drawn, so that the theme's colours follow the theme.
#pragma once

#include <QColor>
#include <QPalette>
#include <variant>

namespace platform {

class ThemeColour
{
public:
    ThemeColour(QPalette::ColorRole role)
        : m_colour(role)
    { }
    ThemeColour(const QColor &colour)
        : m_colour(colour)
    { }
    ThemeColour(Qt::GlobalColor colour)
        : m_colour(QColor(colour))
    { }

    QColor resolved(const QPalette &palette) const
    {
        if (const auto *role = std::get_if<QPalette::ColorRole>(&m_colour))
            return palette.color(*role);
        return std::get<QColor>(m_colour);
    }

    friend bool operator==(const ThemeColour &, const ThemeColour &) = default;

private:
    std::variant<QColor, QPalette::ColorRole> m_colour;
};

} // namespace platform
