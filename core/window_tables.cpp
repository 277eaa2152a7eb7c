#include "window_tables.h"

#include <stdexcept>
#include <string>

namespace vc {

WindowTables::WindowTables(const WindowTable& table) : table_(&table) {
    for (const FamilyTable* family : table.families) {
        if (family->resultSlot >= table.resultValueCount)
            throw std::invalid_argument("result slot out of range in " + std::string(family->name));
        families_.emplace_back(*family);
    }
    for (const MenuTree& tree : table.menuBar)
        for (const MenuEntry& entry : tree)
            if (entry.kind == MenuKind::UnitEntry && !findItem(entry.name))
                throw std::invalid_argument("menu names unknown item " + std::string(entry.name));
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
