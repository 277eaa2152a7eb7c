#include "families/category_tables.h"

namespace vc {

// The window's families are not built yet: it opens with its frame only.
const WindowTable& temperatureWindowTable() {
    static const WindowTable table{"frmTemperature", {}, {}, 3};
    return table;
}

} // namespace vc
