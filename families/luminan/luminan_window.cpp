/*
 * Assembles the luminan window's table. It groups the seven family accessors into acceleration,
 * light and viscosity, and builds one top menu per group from those families and their separator
 * names. It then lists every family table in the same group order for the window, along with
 * kResultCount slots.
 */
#include "families/category_tables.h"
#include "luminan_families.h"

#include <array>
#include <string_view>
#include <vector>

namespace vc {

// Every local here is a function-local static. They are built once, on the first call, in
// declaration order. The family pointer arrays therefore exist before the menus and the table that
// reference them.
const WindowTable& luminanWindowTable() {
    using namespace luminan_window;
    using namespace std::string_view_literals;
    static const std::array acceleration{&linearAccelerationFamily(), &angularAccelerationFamily()};
    static const std::array light{&luminanceFamily(), &luminousFluxFamily(),
                                  &luminousIntensityFamily()};
    static const std::array viscosity{&dynamicViscosityFamily(), &kinematicViscosityFamily()};
    static const std::array accelerationSeparators{"mnuO2"sv};
    static const std::array lightSeparators{"mnuTee"sv, "mnuWet"sv};
    static const std::array viscositySeparators{"mnuO"sv};

    static const std::vector accelerationMenu = topMenuOfFamilies(
        submenu(1, "mnuAcceleration1", "&Acceleration"), acceleration, accelerationSeparators);
    static const std::vector lightMenu =
        topMenuOfFamilies(submenu(1, "mnuLuminan", "&Luminance"), light, lightSeparators);
    static const std::vector viscosityMenu =
        topMenuOfFamilies(submenu(1, "mnuViscosity", "&Viscosity"), viscosity, viscositySeparators);
    static const std::array<MenuTree, 3> menuBar{accelerationMenu, lightMenu, viscosityMenu};

    static const std::array<const FamilyTable*, 7> families{
        &acceleration[0]->table, &acceleration[1]->table, &light[0]->table,    &light[1]->table,
        &light[2]->table,        &viscosity[0]->table,    &viscosity[1]->table};
    static const WindowTable table{"frmLuminan", families, menuBar, kResultCount};
    return table;
}

} // namespace vc
