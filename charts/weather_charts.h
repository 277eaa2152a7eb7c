#pragma once
// The dew-point, heat-index and wind-chill chart windows that the force, pressure and
// temperature window opens from its Factors menu.

#include "frame/window_commands.h"

namespace vc {

class WeatherCharts {
public:
    // Shows the chart, creating its window first if need be, and hides the other two.
    void show(WeatherChart chart);
};

} // namespace vc
