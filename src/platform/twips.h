// Twips (1/1440 inch) and the screen's pixels: the rest of the program speaks twips.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace platform {

constexpr double kTwipsPerInch = 1440.0;

// 1440 / the primary screen's logical DPI: 15 at 96 DPI.
double twipsPerPixelX();
double twipsPerPixelY();

inline int pixelsX(double twips)
{
    return qRound(twips / twipsPerPixelX());
}
inline int pixelsY(double twips)
{
    return qRound(twips / twipsPerPixelY());
}
inline double twipsX(double pixels)
{
    return pixels * twipsPerPixelX();
}
inline double twipsY(double pixels)
{
    return pixels * twipsPerPixelY();
}

// Colours are 0xBBGGRR; 0x80000000 + n is system colour n, looked up in the palette:
// 5 window background, 8 window text, 15 button face, 16 button shadow, 20 3-D highlight.
constexpr std::uint32_t kSystemColourFlag = 0x80000000u;
constexpr std::uint32_t kSysWindowBackground = kSystemColourFlag + 5;
constexpr std::uint32_t kSysWindowText = kSystemColourFlag + 8;
constexpr std::uint32_t kSysButtonFace = kSystemColourFlag + 15;
constexpr std::uint32_t kSysButtonShadow = kSystemColourFlag + 16;
constexpr std::uint32_t kSysHighlight3D = kSystemColourFlag + 20;

QColor toQColor(std::uint32_t colour, const QPalette &palette);
std::uint32_t fromQColor(const QColor &colour);

} // namespace platform
