#include "families/category_tables.h"

namespace vc {

// The window's families are not built yet: it opens with its frame only.
const WindowTable& squareWindowTable() {
    static const WindowTable table{"frmSquare", {}, {}, 2};
    return table;
}

} // namespace vc
