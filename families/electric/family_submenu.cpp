/*
 * Flattens a top menu and its family submenus into one list of entries tagged with nesting levels.
 * The list holds the top entry, then for each family its submenu at level 2, its Source and Target
 * at 3 and its unit items at 4. Named separators sit between families.
 */
#include "family_submenu.h"

#include <stdexcept>

namespace vc::electric_window {
namespace {

// Each family adds four entries plus two per unit, so a family of twelve units adds 28.
void appendFamily(std::vector<MenuEntry>& tree, const MenuFamily& family) {
    const FamilySubmenu& names = family.submenu;
    tree.push_back(submenu(2, names.name, names.caption));
    tree.push_back(submenu(3, names.sourceMenu, "&Source"));
    for (const UnitItem& unit : family.table.units)
        tree.push_back(unitEntry(4, unit.source.name));
    tree.push_back(separator(3, names.separator));
    tree.push_back(submenu(3, names.targetMenu, "&Target", names.targetTag));
    for (const UnitItem& unit : family.table.units)
        tree.push_back(unitEntry(4, unit.target.name));
}

} // namespace

std::vector<MenuEntry> topMenuOfFamilies(const MenuEntry& top,
                                         std::span<const MenuFamily* const> families,
                                         std::span<const std::string_view> separatorsBetween) {
    // An empty list, or any separator count other than one less than the family count, is rejected
    // before anything is built.
    if (families.empty() || separatorsBetween.size() + 1 != families.size())
        throw std::invalid_argument("a separator is needed between each two family submenus");
    std::vector<MenuEntry> tree{top};
    for (std::size_t i = 0; i < families.size(); ++i) {
        // A separator goes before every family except the first, taking the names in order.
        if (i > 0)
            tree.push_back(separator(2, separatorsBetween[i - 1]));
        appendFamily(tree, *families[i]);
    }
    return tree;
}

} // namespace vc::electric_window
