/*
 * Builds the frmTime_Vel window table once, on first call: the time and velocity families, their
 * menus in that order, and a single result slot that both share.
 */
#include "families/category_tables.h"
#include "time_vel_families.h"

#include <array>

namespace vc {

const WindowTable& timeVelWindowTable() {
    using namespace time_vel_window;
    static const std::array families{&timeFamily(), &velocityFamily()};
    static const std::array menuBar{timeMenus(), velocityMenus()};
    static const WindowTable table{"frmTime_Vel", families, menuBar, 1};
    return table;
}

} // namespace vc
