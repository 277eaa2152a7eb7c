#pragma once
// The dew-point, heat-index and wind-chill chart windows that the force, pressure and
// temperature window opens from its Factors menu.

#include "chart_form.h"
#include "frame/form_holder.h"
#include "frame/window_commands.h"

#include <QPixmap>

#include <array>

namespace vc {

class WeatherCharts {
public:
    // Shows the chart, creating its window first if need be, and hides the other two
    // (creating them too: every chart window exists after the first choice).
    void show(WeatherChart chart);

private:
    struct Slot {
        FormHolder<ChartForm> form;
        QPixmap picture; // drawn once, on the window's first creation
    };

    Slot& slot(WeatherChart chart) { return slots_[static_cast<std::size_t>(chart)]; }
    // The chart's window, created and placed at the bottom-left corner if it is not there.
    ChartForm& made(WeatherChart chart);

    std::array<Slot, charts::kAllCharts.size()> slots_;
};

} // namespace vc
