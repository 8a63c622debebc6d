// Who made the program: the credit and the web page that the About window links to.
#pragma once

namespace about {

inline constexpr char kMakerName[] = "Dendra Software";
// Short enough that the link label, 2160 twips wide, shows all of it in Arial 8.25 point bold.
inline constexpr char kMakerWebAddress[] = "https://dendra.example.org";
inline constexpr char kMakerLogoResource[] = ":/about/maker-logo.png";

} // namespace about
