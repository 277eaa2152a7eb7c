/*
 * Builds flat menu trees for families from their unit tables. A shared helper writes one family's
 * menu starting at any level. topMenuOfFamilies places several families at level 2 under a given
 * top entry, with named separators between them. topMenuOfFamily makes a single family's menu the
 * top menu at level 1.
 */
#include "family_submenu.h"

#include <stdexcept>

namespace vc {
namespace {

// The family's menu at the given level, its Source and Target submenus one deeper and
// their items one deeper still.
void appendFamily(std::vector<MenuEntry>& tree, const MenuFamily& family, int level) {
    const FamilySubmenu& names = family.submenu;
    tree.push_back(submenu(level, names.name, names.caption));
    tree.push_back(submenu(level + 1, names.sourceMenu, "&Source"));
    for (const UnitItem& unit : family.table.units)
        tree.push_back(unitEntry(level + 2, unit.source.name));
    tree.push_back(separator(level + 1, names.separator));
    // Only the Target submenu takes the optional tag; the Source submenu is always captioned
    // "&Source" with no tag.
    tree.push_back(submenu(level + 1, names.targetMenu, "&Target", names.targetTag));
    for (const UnitItem& unit : family.table.units)
        tree.push_back(unitEntry(level + 2, unit.target.name));
}

} // namespace

std::vector<MenuEntry> topMenuOfFamilies(const MenuEntry& top,
                                         std::span<const MenuFamily* const> families,
                                         std::span<const std::string_view> separatorsBetween) {
    // An empty list, or a separator count other than one less than the family count, throws before
    // any entry is built.
    if (families.empty() || separatorsBetween.size() + 1 != families.size())
        throw std::invalid_argument("a separator is needed between each two family submenus");
    std::vector<MenuEntry> tree{top};
    for (std::size_t i = 0; i < families.size(); ++i) {
        if (i > 0)
            tree.push_back(separator(2, separatorsBetween[i - 1]));
        // Families sit at level 2 under the top entry, so their Source and Target menus are at 3
        // and their items at 4.
        appendFamily(tree, *families[i], 2);
    }
    return tree;
}

// No top entry is added: the family's own submenu at level 1 is the top menu, its Source and
// Target at 2 and its items at 3.
std::vector<MenuEntry> topMenuOfFamily(const MenuFamily& family) {
    std::vector<MenuEntry> tree;
    appendFamily(tree, family, 1);
    return tree;
}

} // namespace vc
