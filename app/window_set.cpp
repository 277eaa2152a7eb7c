/*
 * Owns and connects every window. The constructor applies the design fonts and style, then builds
 * the nine category windows into an array indexed by CategoryId. The launcher is created on demand
 * by launcherLoaded, and its button indices reach the commands through launcherButtonClicked. Each
 * command, apart from exit and the weather charts, shows the busy pointer only while it runs.
 */
#include "window_set.h"

#include "frame/busy_pointer.h"
#include "frame/design_look.h"
#include "frame/design_style.h"
#include "frame/outer_frame.h"
#include "frame/services.h"
#include "frame/show_normal.h"

#include <optional>

namespace vc {
namespace {

const QString kHelpTitle = QStringLiteral("Help File");
const QString kHelpText =
    QStringLiteral("Please consult the WordPad document for help with this program. Thank you.");

// These indices match the bottom row of the launcher's button table.
constexpr int kHideToolbarButton = 9;
constexpr int kHelpButton = 10;
constexpr int kExitButton = 11;

// Maps the nine category buttons to their windows. Indices 9, 10 and 11, and any unknown index,
// give nullopt.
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

// Fonts and style are applied before any window object is built. Each slot is found by casting the
// id, so every id's value must lie below the array size.
WindowSet::WindowSet(Services& services) : services_(services) {
    applyDesignFonts();
    applyDesignStyle();
    for (const CategoryId id : kAllCategories)
        categories_[static_cast<std::size_t>(id)] =
            std::make_unique<CategoryWindow>(id, *this, services);
}

WindowSet::~WindowSet() = default;

void WindowSet::start() {
    // The callback looks up the launcher again rather than keeping the reference, because the form
    // may have been closed before the frame became known.
    ShowWhenFrameKnown(launcherLoaded(), [this] {
        if (LauncherForm* form = launcher_.get())
            form->show();
    });
}

// The launcher is created at start-up, and again after the window manager closed it.
LauncherForm& WindowSet::launcherLoaded() {
    if (LauncherForm* form = launcher_.get())
        return *form;
    // Topmost first, then placed at the top centre. This runs only on creation, so an existing
    // launcher keeps its place.
    LauncherForm& form = launcher_.create([this](int index) { launcherButtonClicked(index); });
    MakeFormTopmost(form);
    PlaceForm(form, PlaceFormTopCenter);
    return form;
}

// There is no null check; the constructor fills all nine slots.
CategoryWindow& WindowSet::category(CategoryId id) const {
    return *categories_[static_cast<std::size_t>(id)];
}

// The target first, then the other eight are hidden (and so created, the first time).
void WindowSet::ShowCategoryWindow(CategoryId target) {
    BusyPointer busy;
    category(target).show();
    // The target is shown first and every other window is hidden.
    for (const auto& window : categories_)
        if (window->id() != target)
            window->hide();
}

void WindowSet::ShowLauncherToolbar() {
    ShowNormalAndActive(launcherLoaded());
}

void WindowSet::HelpNotice(QWidget* raisedFrom) {
    BusyPointer busy;
    services_.showMessage(raisedFrom, MessageIcon::Information, kHelpTitle, kHelpText);
}

void WindowSet::ExitProgram() {
    // Unlike the scoped pointers elsewhere, this one is meant to stay up while the program ends.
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
    // Exit is handled before the busy pointer and before waiting events are processed, so nothing
    // else runs first.
    if (index == kExitButton) {
        ExitProgram();
        return;
    }
    BusyPointer busy;
    // A close of the launcher that was waiting may take effect here, which is why the hide and
    // help branches fetch launcher_ again.
    ProcessWaitingEvents();
    if (const auto category = categoryOfButton(index)) {
        ShowCategoryWindow(*category);
    } else if (index == kHideToolbarButton) {
        if (LauncherForm* form = launcher_.get()) // unless a close of it was waiting
            form->hide();
    } else if (index == kHelpButton) {
        // raisedFrom may be nullptr if the launcher was closed in the meantime.
        HelpNotice(launcher_.get());
    }
}

} // namespace vc
