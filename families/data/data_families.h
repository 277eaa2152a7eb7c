#pragma once
// The data size, data flow rate, frequency and sundry-units families of frmData, which
// all share the window's one result and show it undivided.

#include "families/family_submenu.h"

#include <cstddef>

namespace vc::data_window {

inline constexpr std::size_t kSharedResult = 0;
inline constexpr DisplayDivisor kUndivided = 1;

const MenuFamily& dataSizeFamily();
const MenuFamily& dataFlowRateFamily();
const MenuFamily& frequencyFamily();
const MenuFamily& sundryFamily();

} // namespace vc::data_window
