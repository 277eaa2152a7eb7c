// Checks that hold for every window's tables: they build, their menus reach every unit
// item exactly once, and names are unique within a window.

#include "core/window_tables.h"
#include "families/category_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace vc {
namespace {

// Runs three checks over the tables of every window in kAllCategories. The suite is built once per
// CategoryId and named after that window's windowName. Each test builds WindowTables from the
// window's WindowTable. The first test checks that each family's display divisor is 1 or 100 and
// that each own factor is finite and nonzero. The second walks the menu bar trees, checking their
// nesting and that every unit item's name appears exactly once among the unit entries. The third
// checks that families writing the same result slot show it with the same divisor.
class CategoryTablesTest : public ::testing::TestWithParam<CategoryId> {
protected:
    const WindowTable& table() const { return categoryTable(GetParam()); }
};

// Only pairs of kind OwnFactor have their factor checked, and a unit paired with itself is
// skipped; a zero or non-finite factor fails with the source and target names.
TEST_P(CategoryTablesTest, BuildsWithEveryFactorFinite) {
    const WindowTables tables(table());
    for (const QuantityFamily& family : tables.families()) {
        EXPECT_TRUE(family.displayDivisor() == 1.0f || family.displayDivisor() == 100.0f);
        for (std::size_t s = 0; s < family.unitCount(); ++s)
            for (std::size_t t = 0; t < family.unitCount(); ++t)
                if (s != t && family.conversion(s, t).kind == PairKind::OwnFactor) {
                    EXPECT_TRUE(std::isfinite(family.conversion(s, t).factor) &&
                                family.conversion(s, t).factor != 0.0)
                        << family.unit(s).source.name << " to " << family.unit(t).target.name;
                }
    }
}

// Unit entries go into a multiset so a name listed twice is counted rather than lost. Other
// entries go into a set whose failed insert flags the duplicate at once.
TEST_P(CategoryTablesTest, MenusHoldEveryUnitItemOnceAndNestProperly) {
    const WindowTables tables(table());
    std::multiset<std::string> entries;
    std::set<std::string> names;
    for (const MenuTree& tree : table().menuBar) {
        ASSERT_FALSE(tree.empty());
        EXPECT_EQ(tree.front().level, 1);
        EXPECT_EQ(tree.front().kind, MenuKind::Submenu);
        // Starting at level 0 after a notional submenu lets the first entry pass the nesting rule
        // only at level 1.
        int previousLevel = 0;
        MenuKind previousKind = MenuKind::Submenu;
        for (const MenuEntry& entry : tree) {
            // A deeper level follows only a submenu, and by one step.
            if (entry.level > previousLevel) {
                EXPECT_TRUE(previousKind == MenuKind::Submenu && entry.level == previousLevel + 1)
                    << entry.name;
            }
            EXPECT_GE(entry.level, 1) << entry.name;
            // Submenus and separators must have names unique within the window, since they share
            // one set across every tree.
            if (entry.kind == MenuKind::UnitEntry)
                entries.insert(std::string(entry.name));
            else
                EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
            previousLevel = entry.level;
            previousKind = entry.kind;
        }
    }
    std::size_t unitItems = 0;
    for (const QuantityFamily& family : tables.families()) {
        for (std::size_t u = 0; u < family.unitCount(); ++u) {
            for (const ItemText* item : {&family.unit(u).source, &family.unit(u).target}) {
                ++unitItems;
                EXPECT_EQ(entries.count(std::string(item->name)), 1u) << item->name;
                // Unit item names join the same set, so a unit may not share a name with a
                // submenu, a separator or another unit.
                EXPECT_TRUE(names.insert(std::string(item->name)).second) << item->name;
                EXPECT_FALSE(item->caption.empty()) << item->name;
                EXPECT_FALSE(item->label.empty()) << item->name;
            }
        }
    }
    // With each item found exactly once above, an equal total also rules out menu entries that
    // name no unit item of any family.
    EXPECT_EQ(entries.size(), unitItems);
}

// emplace keeps the first family's divisor for a slot, and later families compare against it. For
// example, slot 0 at 100 and then slot 0 at 1 fails on the second family; the first always matches
// itself.
TEST_P(CategoryTablesTest, FamiliesSharingAResultShareADivisor) {
    const WindowTables tables(table());
    std::map<std::size_t, float> divisors;
    for (const QuantityFamily& family : tables.families()) {
        const auto [it, inserted] = divisors.emplace(family.resultSlot(), family.displayDivisor());
        EXPECT_EQ(it->second, family.displayDivisor()) << family.name();
    }
}

// The test names come from windowName, so each window's name must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllWindows, CategoryTablesTest, ::testing::ValuesIn(kAllCategories),
                         [](const ::testing::TestParamInfo<CategoryId>& param) {
                             return std::string(categoryTable(param.param).windowName);
                         });

} // namespace
} // namespace vc
