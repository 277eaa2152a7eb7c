#include "weather_charts.h"

namespace vc {

// The chart windows are not built yet: choosing a chart shows nothing.
void WeatherCharts::show(WeatherChart) {}

} // namespace vc
