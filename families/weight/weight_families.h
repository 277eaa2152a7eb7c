#pragma once
// The weight and volume families of frmWeight, which share one result.

#include "core/family_data.h"

namespace vc::weight_window {

inline constexpr std::size_t kSharedResult = 0;

const FamilyTable& weightFamily();
const FamilyTable& volumeFamily();
std::span<const MenuEntry> weightMenus();
std::span<const MenuEntry> volumeMenus();

} // namespace vc::weight_window
