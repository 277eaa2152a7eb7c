#include "window_tables.h"

#include <stdexcept>
#include <string>

namespace vc {
namespace {

// Each entry goes into the submenu open one level above it, so that submenu must be open:
// an entry may go at most one level deeper than the last submenu, and only a submenu
// stands on the menu bar.
void checkMenuTreeShape(const MenuTree& tree) {
    int openLevels = 0;
    for (const MenuEntry& entry : tree) {
        if (entry.level < 1 || entry.level > openLevels + 1)
            throw std::invalid_argument("menu entry out of place: " + std::string(entry.name));
        if (entry.level == 1 && entry.kind != MenuKind::Submenu)
            throw std::invalid_argument("a unit item or separator on the menu bar: " +
                                        std::string(entry.name));
        openLevels = entry.kind == MenuKind::Submenu ? entry.level : entry.level - 1;
    }
}

} // namespace

WindowTables::WindowTables(const WindowTable& table) : table_(&table) {
    for (const FamilyTable* family : table.families) {
        if (family->resultSlot >= table.resultValueCount)
            throw std::invalid_argument("result slot out of range in " + std::string(family->name));
        families_.emplace_back(*family);
    }
    for (const MenuTree& tree : table.menuBar) {
        checkMenuTreeShape(tree);
        for (const MenuEntry& entry : tree)
            if (entry.kind == MenuKind::UnitEntry && !findItem(entry.name))
                throw std::invalid_argument("menu names unknown item " + std::string(entry.name));
    }
}

std::optional<UnitRef> WindowTables::findItem(std::string_view itemName) const {
    for (std::size_t f = 0; f < families_.size(); ++f) {
        if (const auto unit = families_[f].findSource(itemName))
            return UnitRef{f, *unit, ItemRole::Source};
        if (const auto unit = families_[f].findTarget(itemName))
            return UnitRef{f, *unit, ItemRole::Target};
    }
    return std::nullopt;
}

} // namespace vc
