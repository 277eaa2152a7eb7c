// The start-up check of a window's tables: a menu tree out of shape is refused before any
// window is built from it, so that building the menus inside a click cannot fail.

#include "core/window_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace vc {
namespace {

constexpr std::array kUnits{
    UnitItem{{"FromMetres", "From Metre", "", "Metre"}, {"ToMetres", "To Metre", "", "Metre"}, 1},
    UnitItem{{"FromFeet", "From Foot", "", "Foot"}, {"ToFeet", "To Foot", "", "Foot"}, 0.3048},
};
constexpr FamilyTable kFamily{.name = "length", .units = kUnits};
constexpr std::array<const FamilyTable*, 1> kFamilies{&kFamily};

// The window's one family menu as it should be: a top menu holding a Source submenu, a
// separator and a Target submenu.
std::vector<MenuEntry> wellFormedTree() {
    return {submenu(1, "mnuLength", "&Length"),
            submenu(2, "mnuSource", "&Source"),
            unitEntry(3, "FromMetres"),
            unitEntry(3, "FromFeet"),
            separator(2, "mnuSep"),
            submenu(2, "mnuTarget", "&Target"),
            unitEntry(3, "ToMetres"),
            unitEntry(3, "ToFeet")};
}

WindowTable windowWith(const std::vector<MenuEntry>& tree, std::array<MenuTree, 1>& menuBar) {
    menuBar = {MenuTree(tree)};
    return {
        .windowName = "frmTest", .families = kFamilies, .menuBar = menuBar, .resultValueCount = 1};
}

TEST(WindowTablesCheckTest, AcceptsAWellFormedMenuTree) {
    const std::vector<MenuEntry> tree = wellFormedTree();
    std::array<MenuTree, 1> menuBar;
    EXPECT_NO_THROW(WindowTables{windowWith(tree, menuBar)});
}

struct MalformedCase {
    const char* fault;
    std::size_t at; // the entry of the well-formed tree that is replaced
    MenuEntry entry;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.fault;
}

class MalformedMenuTreeTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedMenuTreeTest, IsRefused) {
    std::vector<MenuEntry> tree = wellFormedTree();
    tree[GetParam().at] = GetParam().entry;
    std::array<MenuTree, 1> menuBar;
    EXPECT_THROW(WindowTables{windowWith(tree, menuBar)}, std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedMenuTreeTest,
    ::testing::Values(
        MalformedCase{"a level below the menu bar", 0, submenu(0, "mnuLength", "&Length")},
        MalformedCase{"a tree opening below its top menu", 0, submenu(2, "mnuLength", "&Length")},
        MalformedCase{"a submenu two levels deeper", 1, submenu(3, "mnuSource", "&Source")},
        MalformedCase{"a unit item under a unit item", 3, unitEntry(4, "FromFeet")},
        MalformedCase{"a unit item under a separator", 5, unitEntry(3, "ToFeet")},
        MalformedCase{"a separator on the menu bar", 4, separator(1, "mnuSep")},
        MalformedCase{"a unit item on the menu bar", 2, unitEntry(1, "FromMetres")},
        MalformedCase{"a unit entry naming no item", 6, unitEntry(3, "ToYards")}));

} // namespace
} // namespace vc
