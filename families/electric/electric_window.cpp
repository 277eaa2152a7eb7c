/*
 * Assembles the frmElectric window table on first use. It gathers the four Electricity and four
 * Magnetism families, builds one top menu for each group, and lists the eight unit tables in menu
 * order.
 */
#include "electric_families.h"
#include "families/category_tables.h"

#include <array>
#include <string_view>
#include <vector>

namespace vc {

const WindowTable& electricWindowTable() {
    using namespace electric_window;
    using namespace std::string_view_literals;
    static const std::array electricity{&chargeFamily(), &currentFamily(), &potentialFamily(),
                                        &resistanceFamily()};
    static const std::array magnetism{&fieldStrengthFamily(), &fluxFamily(), &fluxDensityFamily(),
                                      &magnetomotiveForceFamily()};
    // Three names for four families: topMenuOfFamilies needs exactly one fewer separator than
    // families and throws otherwise.
    static const std::array electricitySeparators{"mnuTT"sv, "mnuSS"sv, "mnuVv"sv};
    static const std::array magnetismSeparators{"mnuAbb"sv, "mnuAaa"sv, "mnuCc"sv};

    static const std::vector electricityMenu = topMenuOfFamilies(
        submenu(1, "mnuElectricity", "&Electricity"), electricity, electricitySeparators);
    static const std::vector magnetismMenu =
        topMenuOfFamilies(submenu(1, "mnuMagnetism", "&Magnetism"), magnetism, magnetismSeparators);
    static const std::array<MenuTree, 2> menuBar{electricityMenu, magnetismMenu};

    // Electricity tables come first, then Magnetism, in the same order as the menus and the menu
    // bar.
    static const std::array<const FamilyTable*, 8> families{
        &electricity[0]->table, &electricity[1]->table, &electricity[2]->table,
        &electricity[3]->table, &magnetism[0]->table,   &magnetism[1]->table,
        &magnetism[2]->table,   &magnetism[3]->table};
    // The 2 matches the two result slots the families use, kElectricityResult at 0 and
    // kMagnetismResult at 1.
    static const WindowTable table{"frmElectric", families, menuBar, 2};
    return table;
}

} // namespace vc
