#pragma once
// frmElectric reaches each family through a submenu of one of its two top menus; the
// submenu holds a Source submenu, a separator and a Target submenu, and both list the
// family's items in the order of its unit table.

#include "core/family_data.h"

#include <span>
#include <string_view>
#include <vector>

namespace vc::electric_window {

struct FamilySubmenu {
    std::string_view name;
    std::string_view caption;
    std::string_view sourceMenu;
    std::string_view separator;
    std::string_view targetMenu;
    std::string_view targetTag = {};
};

// A family together with the submenu that reaches it.
struct MenuFamily {
    FamilyTable table;
    FamilySubmenu submenu;
};

// The whole tree of one top menu: its family submenus in order, a separator of the given
// name between each two of them.
std::vector<MenuEntry> topMenuOfFamilies(const MenuEntry& top,
                                         std::span<const MenuFamily* const> families,
                                         std::span<const std::string_view> separatorsBetween);

} // namespace vc::electric_window
