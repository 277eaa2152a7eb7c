#pragma once
// The window system the program runs on, chosen before Qt starts. A Wayland client cannot
// place its windows, keep them on top or out of the taskbar, so where an X display is at
// hand the program runs on X11 (XWayland in a Wayland session), unless the user named a
// platform. No Qt here: it is decided from plain values alone.

#include <span>
#include <string_view>

namespace vc {

// The environment's display variables; an unset variable reads as empty, as Qt reads it.
struct DisplayEnvironment {
    std::string_view qtPlatform;     // QT_QPA_PLATFORM
    std::string_view xDisplay;       // DISPLAY
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
};

enum class PlatformChoice {
    LeaveToQt, // the user named a platform, or Wayland is the only display
    X11,       // run on the X display
    NoDisplay, // nowhere to show a window
};

// commandLine is the program's argv, its name first.
PlatformChoice choosePlatform(const DisplayEnvironment& environment,
                              std::span<const std::string_view> commandLine);

} // namespace vc
