#include "families/category_tables.h"

namespace vc {

// The window's families are not built yet: it opens with its frame only.
const WindowTable& electricWindowTable() {
    static const WindowTable table{"frmElectric", {}, {}, 2};
    return table;
}

} // namespace vc
