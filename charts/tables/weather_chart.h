#pragma once
// The three weather charts that the force, pressure and temperature window opens, in the
// order its Factors menu lists them.

namespace vc {

enum class WeatherChart { DewPoint, HeatIndex, WindChill };

} // namespace vc
