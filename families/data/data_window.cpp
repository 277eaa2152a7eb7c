#include "families/category_tables.h"

namespace vc {

// The window's families are not built yet: it opens with its frame only.
const WindowTable& dataWindowTable() {
    static const WindowTable table{"frmData", {}, {}, 1};
    return table;
}

} // namespace vc
