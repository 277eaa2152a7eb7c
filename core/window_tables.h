#pragma once
// A category window's families, built from its table, with a way to find the unit and
// role behind each unit entry of its menus.

#include "quantity_family.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vc {

enum class ItemRole { Source, Target };

struct UnitRef {
    std::size_t family;
    std::size_t unit;
    ItemRole role;
};

// Built once for each window at start-up, before any window shows: the check of the
// tables happens here, so that building a window's menus from them cannot fail.
class WindowTables {
public:
    // Throws std::invalid_argument when the table is inconsistent: a result slot out of
    // range, a menu entry naming no unit item, or a menu tree out of shape (an entry deeper
    // than the menu open before it, or a unit item or separator on the menu bar).
    explicit WindowTables(const WindowTable& table);

    std::string_view windowName() const { return table_->windowName; }
    const WindowTable& table() const { return *table_; }
    const std::vector<QuantityFamily>& families() const { return families_; }
    std::size_t resultValueCount() const { return table_->resultValueCount; }

    // The unit and role of a menu item name; names are unique within a window.
    std::optional<UnitRef> findItem(std::string_view itemName) const;

private:
    const WindowTable* table_;
    std::vector<QuantityFamily> families_;
};

} // namespace vc
