#pragma once
// The design of the three weather chart windows: captions, sizes and places in twips, the
// close panel and the chart each one shows. Window-free; chart_form.h builds them.

#include "chart_table.h"
#include "core/twips.h"
#include "weather_chart.h"

#include <array>
#include <string_view>

namespace vc::charts {

// In the order the Factors menu lists them.
inline constexpr std::array kAllCharts{WeatherChart::DewPoint, WeatherChart::HeatIndex,
                                       WeatherChart::WindChill};

inline constexpr std::string_view kPanelName = "SSPanel1";
inline constexpr std::string_view kPanelCaption = "Double-Click to Close";

struct ChartWindowDesign {
    std::string_view windowName;
    std::string_view caption;
    Twips insideWidth; // the client area
    Twips insideHeight;
    std::string_view pictureBoxName;
    TwipRect pictureBox;
    TwipRect panel; // within the picture box
    const char* panelFontFamily;
    double panelFontPoints;
    bool panelClosesOnClick; // otherwise on a double-click
    const ChartTable* chart;
};

const ChartWindowDesign& chartWindowDesign(WeatherChart chart);

// The chart windows are laid out at 12 twips per pixel, the scale their pictures were
// drawn for: at it each picture fits its box and stays clear of the close panel, where the
// 15 twips per pixel of the category windows would make the picture larger than its window.
inline constexpr Twips kChartTwipsPerPixel = 12;

} // namespace vc::charts
