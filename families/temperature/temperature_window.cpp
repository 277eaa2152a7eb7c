/*
 * Builds the frmTemperature window table once, on first call: the force, pressure and temperature
 * families, their menus in that same order, and one result slot per family.
 */
#include "families/category_tables.h"
#include "temperature_families.h"

#include <array>

namespace vc {

const WindowTable& temperatureWindowTable() {
    using namespace temperature_window;
    static const std::array families{&forceFamily(), &pressureFamily(), &temperatureFamily()};
    static const std::array menuBar{forceMenus(), pressureMenus(), temperatureMenus()};
    static const WindowTable table{"frmTemperature", families, menuBar, kResultCount};
    return table;
}

} // namespace vc
