#pragma once
// The angle, energy and length families of frmLength, which share one result.

#include "core/family_data.h"

namespace vc::length_window {

inline constexpr std::size_t kSharedResult = 0;

const FamilyTable& angleFamily();
const FamilyTable& energyFamily();
const FamilyTable& lengthFamily();
std::span<const MenuEntry> angleMenus();
std::span<const MenuEntry> energyMenus();
std::span<const MenuEntry> lengthMenus();

} // namespace vc::length_window
