#pragma once
// The area and mass-density families of frmSquare, each with a result of its own.

#include "core/family_data.h"

namespace vc::square_window {

inline constexpr std::size_t kAreaResult = 0;
inline constexpr std::size_t kDensityResult = 1;
inline constexpr std::size_t kResultCount = 2;

const FamilyTable& areaFamily();
const FamilyTable& densityFamily();
std::span<const MenuEntry> areaMenus();
std::span<const MenuEntry> densityMenus();

} // namespace vc::square_window
