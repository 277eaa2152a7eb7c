/*
 * Holds the three chart windows' designs and hands out the one for a WeatherChart. Each design
 * points at its chart table, which the caller renders into the picture shown in the picture box.
 */
#include "chart_window_design.h"

namespace vc::charts {

// The array is a function-local static, built on the first call and kept for the program's life,
// so the returned reference and the chart pointers in it stay valid.
const ChartWindowDesign& chartWindowDesign(WeatherChart chart) {
    // The captions' blanks are part of the design: they push the title to the right.
    static const std::array kDesigns{
        ChartWindowDesign{.windowName = "frmDewPoint",
                          .caption = "Dunmarrow                  Dew Point Factor",
                          .insideWidth = 6996,
                          .insideHeight = 3780,
                          .pictureBoxName = "Picture1",
                          .pictureBox = {0, 0, 6984, 3768},
                          .panel = {2796, 3456, 1692, 240},
                          .panelFontFamily = "Arial",
                          .panelFontPoints = 7.8,
                          .panelClosesOnClick = false,
                          .chart = &dewPointChart()},
        ChartWindowDesign{.windowName = "frmHeatIndex",
                          .caption = "Dunmarrow                  Heat Index Factor",
                          .insideWidth = 6996,
                          .insideHeight = 3780,
                          .pictureBoxName = "PZPanel1",
                          .pictureBox = {0, 0, 6972, 3780},
                          .panel = {2844, 3468, 1608, 240},
                          .panelFontFamily = "Arial",
                          .panelFontPoints = 7.8,
                          .panelClosesOnClick = false,
                          .chart = &heatIndexChart()},
        ChartWindowDesign{.windowName = "frmWindChill",
                          .caption = " Dunmarrow                 Wind Chill Factor",
                          .insideWidth = 6984,
                          .insideHeight = 3780,
                          .pictureBoxName = "PZPanel1",
                          .pictureBox = {0, 0, 6972, 3780},
                          .panel = {2880, 3480, 1608, 240},
                          .panelFontFamily = "MS Sans Serif",
                          .panelFontPoints = 7.8,
                          .panelClosesOnClick = true,
                          .chart = &windChillChart()},
    };
    // The enum's value is the index, so the entries must stay in WeatherChart's DewPoint,
    // HeatIndex, WindChill order. At 12 twips per pixel, the dew point picture box of 6984 by 3768
    // twips is 582 by 314 pixels, room for its 565 by 298 picture.
    return kDesigns[static_cast<std::size_t>(chart)];
}

} // namespace vc::charts
