#pragma once
// The time and velocity families of frmTime_Vel, which share one result.

#include "core/family_data.h"

namespace vc::time_vel_window {

inline constexpr std::size_t kSharedResult = 0;

const FamilyTable& timeFamily();
const FamilyTable& velocityFamily();
std::span<const MenuEntry> timeMenus();
std::span<const MenuEntry> velocityMenus();

} // namespace vc::time_vel_window
