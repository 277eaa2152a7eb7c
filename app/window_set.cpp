#include "window_set.h"

#include "frame/busy_pointer.h"
#include "frame/design_look.h"
#include "frame/services.h"

#include <optional>

namespace vc {
namespace {

const QString kHelpTitle = QStringLiteral("Help File");
const QString kHelpText =
    QStringLiteral("Please consult the WordPad document for help with this program. Thank you.");

constexpr int kHideToolbarButton = 9;
constexpr int kHelpButton = 10;
constexpr int kExitButton = 11;

std::optional<CategoryId> categoryOfButton(int index) {
    switch (index) {
    case 2:
        return CategoryId::Length;
    case 3:
        return CategoryId::Square;
    case 4:
        return CategoryId::Weight;
    case 5:
        return CategoryId::Electric;
    case 6:
        return CategoryId::Temperature;
    case 7:
        return CategoryId::Liquid;
    case 8:
        return CategoryId::TimeVel;
    case 12:
        return CategoryId::Luminan;
    case 13:
        return CategoryId::Data;
    default:
        return std::nullopt;
    }
}

} // namespace

WindowSet::WindowSet(Services& services) : services_(services) {
    applyDesignFonts();
    for (const CategoryId id : kAllCategories)
        categories_[static_cast<std::size_t>(id)] =
            std::make_unique<CategoryWindow>(id, *this, services);
}

WindowSet::~WindowSet() = default;

void WindowSet::start() {
    launcher_ = std::make_unique<LauncherForm>([this](int index) { launcherButtonClicked(index); });
    MakeFormTopmost(*launcher_);
    PlaceForm(*launcher_, PlaceFormTopCenter);
    launcher_->show();
}

CategoryWindow& WindowSet::category(CategoryId id) const {
    return *categories_[static_cast<std::size_t>(id)];
}

// The target first, then the other eight are hidden (and so created, the first time).
void WindowSet::ShowCategoryWindow(CategoryId target) {
    BusyPointer busy;
    category(target).show();
    for (const auto& window : categories_)
        if (window->id() != target)
            window->hide();
}

void WindowSet::ShowLauncherToolbar() {
    launcher_->show();
    launcher_->raise();
    launcher_->activateWindow();
}

void WindowSet::HelpNotice() {
    BusyPointer busy;
    services_.showMessage(nullptr, MessageIcon::Information, kHelpTitle, kHelpText);
}

void WindowSet::ExitProgram() {
    BusyPointer::showForGood();
    services_.endProgram();
}

void WindowSet::ShowAboutWindow() {
    BusyPointer busy;
    about_.show();
}

void WindowSet::ShowWeatherChart(WeatherChart chart) {
    charts_.show(chart);
}

void WindowSet::launcherButtonClicked(int index) {
    if (index == kExitButton) {
        ExitProgram();
        return;
    }
    BusyPointer busy;
    ProcessWaitingEvents();
    if (const auto category = categoryOfButton(index))
        ShowCategoryWindow(*category);
    else if (index == kHideToolbarButton)
        launcher_->hide();
    else if (index == kHelpButton)
        HelpNotice();
}

} // namespace vc
