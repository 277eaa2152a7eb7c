// Velquin's Conversions: starts with the floating launcher toolbar alone.

#include "app/platform/platform_choice.h"
#include "frame/services.h"
#include "window_set.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

std::string_view environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> commandLine(argv, argv + argc);
    switch (vc::choosePlatform({environmentValue("QT_QPA_PLATFORM"), environmentValue("DISPLAY"),
                                environmentValue("WAYLAND_DISPLAY")},
                               commandLine)) {
    case vc::PlatformChoice::NoDisplay:
        // Qt would abort without a display; say so plainly instead.
        std::fputs("velquins-conversions: no display to show the windows on "
                   "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return EXIT_FAILURE;
    case vc::PlatformChoice::X11:
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case vc::PlatformChoice::LeaveToQt:
        break;
    }
    QApplication application(argc, argv);
    // The program goes on running with no window on screen until an Exit command.
    QApplication::setQuitOnLastWindowClosed(false);
    // Names the installed desktop entry, so that a desktop ties the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("velquins-conversions"));
    vc::DesktopServices services;
    // Every window's tables are built and checked here, once, before the event loop; a
    // window made later from them inside a click cannot fail.
    std::optional<vc::WindowSet> windows;
    try {
        windows.emplace(services);
    } catch (const std::invalid_argument& fault) {
        std::fprintf(stderr, "velquins-conversions: the window tables are faulty: %s\n",
                     fault.what());
        return EXIT_FAILURE;
    }
    windows->start();
    return QApplication::exec();
}
