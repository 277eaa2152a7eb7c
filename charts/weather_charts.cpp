/*
 * Creates the chart windows on demand, one per WeatherChart slot, and shows the chosen one while
 * hiding the rest. Each slot keeps its rendered picture alongside its window.
 */
#include "weather_charts.h"

#include "chart_picture.h"
#include "frame/show_normal.h"

#include "frame/window_placement.h"

namespace vc {

void WeatherCharts::show(WeatherChart chart) {
    ShowNormalAndActive(made(chart));
    for (const WeatherChart other : charts::kAllCharts)
        if (other != chart)
            made(other).hide();
}

ChartForm& WeatherCharts::made(WeatherChart chart) {
    Slot& held = slot(chart);
    if (ChartForm* form = held.form.get())
        return *form;
    const charts::ChartWindowDesign& design = charts::chartWindowDesign(chart);
    // The picture is drawn only while the slot has none, so a window made again for the same slot
    // reuses it.
    if (held.picture.isNull())
        held.picture = QPixmap::fromImage(charts::renderChartPicture(*design.chart));
    ChartForm& form = held.form.create(design, held.picture);
    // The handler captures the slot by reference, so this object's slots_ must outlive the forms
    // it creates.
    QObject::connect(&form, &ChartForm::closeRequested, &form, [&held] { held.form.close(); });
    PlaceForm(form, PlaceFormBottomLeft);
    return form;
}

} // namespace vc
