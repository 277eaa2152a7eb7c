#pragma once
// A family's menu: a Source submenu, a separator and a Target submenu, both listing the
// family's items in the order of its unit table. The family's menu is a submenu of a top
// menu that may hold several families, or a top menu of its own.

#include "core/family_data.h"

#include <span>
#include <string_view>
#include <vector>

namespace vc {

struct FamilySubmenu {
    std::string_view name;
    std::string_view caption;
    std::string_view sourceMenu;
    std::string_view separator;
    std::string_view targetMenu;
    std::string_view targetTag = {};
};

// A family together with the menu that reaches it.
struct MenuFamily {
    FamilyTable table;
    FamilySubmenu submenu;
};

// The whole tree of one top menu: its family submenus in order, a separator of the given
// name between each two of them.
std::vector<MenuEntry> topMenuOfFamilies(const MenuEntry& top,
                                         std::span<const MenuFamily* const> families,
                                         std::span<const std::string_view> separatorsBetween);

// The whole tree of a top menu that is the family's own menu.
std::vector<MenuEntry> topMenuOfFamily(const MenuFamily& family);

} // namespace vc
