#pragma once
// Draws a weather chart the way its window has always shown it: a light grey two-colour
// picture with the table in bold fixed-pitch black text on the chart's cell grid.

#include "charts/tables/chart_table.h"

#include <QImage>

namespace vc::charts {

// Needs a QGuiApplication for its fonts.
QImage renderChartPicture(const ChartTable& chart);

} // namespace vc::charts
