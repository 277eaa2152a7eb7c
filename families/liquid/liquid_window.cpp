/*
 * Builds the frmLiquid window table once from the liquid-volume and power families and their
 * menus, with two results, one per family.
 */
#include "families/category_tables.h"
#include "liquid_families.h"

#include <array>

namespace vc {

const WindowTable& liquidWindowTable() {
    using namespace liquid_window;
    static const std::array families{&liquidVolumeFamily(), &powerFamily()};
    static const std::array menuBar{liquidVolumeMenus(), powerMenus()};
    static const WindowTable table{"frmLiquid", families, menuBar, kResultValueCount};
    return table;
}

} // namespace vc
