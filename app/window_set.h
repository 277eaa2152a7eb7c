#pragma once
// Every window of the program, each one object from start to end: the launcher, the nine
// category windows, the About window and the weather charts; and the commands that move
// between them and end the program.

#include "about_window.h"
#include "charts/weather_charts.h"
#include "frame/category_window.h"
#include "frame/double_click_filter.h"
#include "frame/form_holder.h"
#include "frame/window_commands.h"
#include "launcher_form.h"

#include <array>
#include <memory>

namespace vc {

class Services;

class WindowSet final : public WindowCommands {
public:
    // Builds and checks the tables of all nine category windows (std::invalid_argument
    // when one is faulty); no form is made yet.
    explicit WindowSet(Services& services);
    ~WindowSet() override;

    // The launcher's Load: topmost, at the top edge of the screen, centred across; then
    // shown, as soon as the window manager has said which frame it draws around it (see
    // ShowWhenFrameKnown). No other window is created.
    void start();

    // The launcher, or nullptr while the window manager has closed it.
    LauncherForm* launcher() const { return launcher_.get(); }
    CategoryWindow& category(CategoryId id) const;
    AboutWindow& about() { return about_; }

    void ShowCategoryWindow(CategoryId target) override;
    void ShowLauncherToolbar() override;
    void HelpNotice(QWidget* raisedFrom) override;
    void ExitProgram() override;
    void ShowAboutWindow() override;
    void ShowWeatherChart(WeatherChart chart) override;

    void launcherButtonClicked(int index);

private:
    LauncherForm& launcherLoaded();

    Services& services_;
    DoubleClickWithinOneWindow doubleClicks_;
    std::array<std::unique_ptr<CategoryWindow>, kAllCategories.size()> categories_;
    FormHolder<LauncherForm> launcher_;
    AboutWindow about_;
    WeatherCharts charts_;
};

} // namespace vc
