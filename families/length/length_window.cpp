/*
 * Builds the frmLength window table once from its three families, their menus in the same order
 * and a single shared result.
 */
#include "families/category_tables.h"
#include "length_families.h"

#include <array>

namespace vc {

const WindowTable& lengthWindowTable() {
    using namespace length_window;
    static const std::array families{&angleFamily(), &energyFamily(), &lengthFamily()};
    static const std::array menuBar{angleMenus(), energyMenus(), lengthMenus()};
    // The 1 is the count of results, matching kSharedResult as the one slot.
    static const WindowTable table{"frmLength", families, menuBar, 1};
    return table;
}

} // namespace vc
