#pragma once
// The eight families of frmElectric: the four of the Electricity menu share the window's
// first result, the four of the Magnetism menu its second. All show their result undivided.

#include "families/family_submenu.h"

#include <cstddef>

namespace vc::electric_window {

inline constexpr std::size_t kElectricityResult = 0;
inline constexpr std::size_t kMagnetismResult = 1;
inline constexpr DisplayDivisor kUndivided = 1;

const MenuFamily& chargeFamily();
const MenuFamily& currentFamily();
const MenuFamily& potentialFamily();
const MenuFamily& resistanceFamily();

const MenuFamily& fieldStrengthFamily();
const MenuFamily& fluxFamily();
const MenuFamily& fluxDensityFamily();
const MenuFamily& magnetomotiveForceFamily();

} // namespace vc::electric_window
