/*
 * Builds the frmSquare window table once, on first call: the area and density families, their
 * menus in that same order, and two result slots.
 */
#include "families/category_tables.h"
#include "square_families.h"

#include <array>

namespace vc {

const WindowTable& squareWindowTable() {
    using namespace square_window;
    static const std::array families{&areaFamily(), &densityFamily()};
    static const std::array menuBar{areaMenus(), densityMenus()};
    static const WindowTable table{"frmSquare", families, menuBar, kResultCount};
    return table;
}

} // namespace vc
