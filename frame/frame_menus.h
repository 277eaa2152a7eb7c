#pragma once
// The Edit, Options and Help menus that every category window has after its families.

#include "frame_settings.h"
#include "window_commands.h"

#include <functional>

class QMenuBar;

namespace vc {

struct FrameMenuHandlers {
    std::function<void()> cut;
    std::function<void()> copy;
    std::function<void()> paste;
    std::function<void()> chooseFont;
    std::function<void(bool ticked)> alwaysOnTop;
};

void addFrameMenus(QMenuBar& bar, const FrameSettings& settings, WindowCommands& commands,
                   const FrameMenuHandlers& handlers);

} // namespace vc
