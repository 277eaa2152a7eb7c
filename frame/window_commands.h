#pragma once
// The commands of the window set that a category window's menus and buttons start.

#include "charts/tables/weather_chart.h"
#include "families/category_tables.h"

class QWidget;

namespace vc {

class WindowCommands {
public:
    virtual ~WindowCommands() = default;

    virtual void ShowCategoryWindow(CategoryId target) = 0;
    virtual void ShowLauncherToolbar() = 0;
    // The help box opens above the window whose command raised it.
    virtual void HelpNotice(QWidget* raisedFrom) = 0;
    virtual void ExitProgram() = 0;
    virtual void ShowAboutWindow() = 0;
    virtual void ShowWeatherChart(WeatherChart chart) = 0;
};

} // namespace vc
