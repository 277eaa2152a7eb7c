/*
 * Builds the frmWeight window table once, on first call: the weight and volume families, their
 * menus in that order, and one result slot that both share.
 */
#include "families/category_tables.h"
#include "weight_families.h"

#include <array>

namespace vc {

const WindowTable& weightWindowTable() {
    using namespace weight_window;
    static const std::array families{&weightFamily(), &volumeFamily()};
    static const std::array menuBar{weightMenus(), volumeMenus()};
    static const WindowTable table{"frmWeight", families, menuBar, 1};
    return table;
}

} // namespace vc
