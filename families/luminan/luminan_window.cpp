#include "families/category_tables.h"

namespace vc {

// The window's families are not built yet: it opens with its frame only.
const WindowTable& luminanWindowTable() {
    static const WindowTable table{"frmLuminan", {}, {}, 3};
    return table;
}

} // namespace vc
