#pragma once
// The force, pressure and temperature families of frmTemperature, each with a result of
// its own.

#include "core/family_data.h"

namespace vc::temperature_window {

inline constexpr std::size_t kTemperatureResult = 0;
inline constexpr std::size_t kPressureResult = 1;
inline constexpr std::size_t kForceResult = 2;
inline constexpr std::size_t kResultCount = 3;

const FamilyTable& forceFamily();
const FamilyTable& pressureFamily();
const FamilyTable& temperatureFamily();
std::span<const MenuEntry> forceMenus();
std::span<const MenuEntry> pressureMenus();
std::span<const MenuEntry> temperatureMenus();

} // namespace vc::temperature_window
