/*
 * Assembles frmData's window table. The data size and flow rate families share one Data top menu
 * split by a separator. The frequency and sundry families each get a top menu, and all four family
 * tables are listed with one result value.
 */
#include "data_families.h"
#include "families/category_tables.h"

#include <array>
#include <string_view>
#include <vector>

namespace vc {

const WindowTable& dataWindowTable() {
    using namespace data_window;
    using namespace std::string_view_literals;
    // Function-local statics keep these objects alive for the program's life, so the pointers held
    // by the menus and the table stay valid.
    static const std::array data{&dataSizeFamily(), &dataFlowRateFamily()};
    static const std::array dataSeparators{"mnuSoo"sv};

    // The frequency and sundry-units families are top menus of their own.
    static const std::vector dataMenu =
        topMenuOfFamilies(submenu(1, "mnuData", "&Data"), data, dataSeparators);
    static const std::vector frequencyMenu = topMenuOfFamily(frequencyFamily());
    static const std::vector sundryMenu = topMenuOfFamily(sundryFamily());
    static const std::array<MenuTree, 3> menuBar{dataMenu, frequencyMenu, sundryMenu};

    static const std::array<const FamilyTable*, 4> families{
        &data[0]->table, &data[1]->table, &frequencyFamily().table, &sundryFamily().table};
    // A result value count of 1 makes kSharedResult (0) the only valid slot; WindowTables rejects
    // any slot at or above the count.
    static const WindowTable table{"frmData", families, menuBar, 1};
    return table;
}

} // namespace vc
