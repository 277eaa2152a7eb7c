#pragma once
// The acceleration, light and viscosity families of frmLuminan. Each of the three groups
// keeps its results in a variable of its own; all show their result undivided.

#include "families/family_submenu.h"

#include <cstddef>

namespace vc::luminan_window {

inline constexpr std::size_t kLightResult = 0;
inline constexpr std::size_t kViscosityResult = 1;
inline constexpr std::size_t kAccelerationResult = 2;
inline constexpr std::size_t kResultCount = 3;
inline constexpr DisplayDivisor kUndivided = 1;

const MenuFamily& linearAccelerationFamily();
const MenuFamily& angularAccelerationFamily();

const MenuFamily& luminanceFamily();
const MenuFamily& luminousFluxFamily();
const MenuFamily& luminousIntensityFamily();

const MenuFamily& dynamicViscosityFamily();
const MenuFamily& kinematicViscosityFamily();

} // namespace vc::luminan_window
