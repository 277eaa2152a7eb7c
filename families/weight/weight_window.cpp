#include "families/category_tables.h"

namespace vc {

// The window's families are not built yet: it opens with its frame only.
const WindowTable& weightWindowTable() {
    static const WindowTable table{"frmWeight", {}, {}, 1};
    return table;
}

} // namespace vc
