#pragma once
// Draws a weather chart the way its window has always shown it: a light grey two-colour
// picture with the table in bold fixed-pitch black text on the chart's cell grid.

#include "charts/tables/chart_table.h"

#include <QColor>
#include <QImage>

namespace vc::charts {

inline const QColor kChartGrey{192, 192, 192};

// Needs a QGuiApplication for its fonts.
QImage renderChartPicture(const ChartTable& chart);

} // namespace vc::charts
