// Velquin's Conversions: starts with the floating launcher toolbar alone.

#include "frame/services.h"
#include "window_set.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace {

// Qt would abort without a display; say so plainly instead.
bool displayAvailable() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fputs("velquins-conversions: no display to show the windows on "
                   "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    // The program goes on running with no window on screen until an Exit command.
    QApplication::setQuitOnLastWindowClosed(false);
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
