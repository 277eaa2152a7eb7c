#pragma once
// The liquid-volume and power families of frmLiquid, each with a result of its own.

#include "core/family_data.h"

namespace vc::liquid_window {

inline constexpr std::size_t kLiquidVolumeResult = 0;
inline constexpr std::size_t kPowerResult = 1;
inline constexpr std::size_t kResultValueCount = 2;

const FamilyTable& liquidVolumeFamily();
const FamilyTable& powerFamily();
std::span<const MenuEntry> liquidVolumeMenus();
std::span<const MenuEntry> powerMenus();

} // namespace vc::liquid_window
