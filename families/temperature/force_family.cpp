/*
 * Describes the force family of frmTemperature: twelve units, each pairing a source and a target
 * menu item with its size in newtons, and a menu that lists every unit twice. The family lists no
 * pairs of its own and writes to the force result, slot 2 of the window's three. The two accessors
 * return references to constants that live for the whole program.
 */
#include "temperature_families.h"

#include <array>

namespace vc::temperature_window {
namespace {

// Sizes in newtons, the family's own: the kilogram force is 9.806649999788 N and the ton
// force 1999.99977492 pound force.
constexpr std::array kForceUnits{
    UnitItem{
        {"FromDyne", "From Dyne", "Dyne", "Dyne"}, {"ToDyne", "To Dyne", "Dyne", "Dyne"}, 0.00001},
    UnitItem{{"FromGramF", "From Gram Force", "Gram Force", "Gram Force"},
             {"ToGramF", "To Gram Force", "Gram Force", "Gram Force"},
             0.009806649999788},
    UnitItem{
        {"FromJoulePerCm", "From Joule per Centimeter", "Joule per Centimeter",
         "Joule per Centimeter"},
        {"ToJoulePerCm", "To Joule per Centimeter", "Joule per Centimeter", "Joule per Centimeter"},
        100},
    UnitItem{{"FromJoulePerM", "From Joule per Meter", "Joule per Meter", "Joule per Meter"},
             {"ToJoulePerM", "To Joule per Meter", "Joule per Meter", "Joule per Meter"},
             1},
    UnitItem{{"FromKGramF", "From Kilogram Force", "Kilogram Force", "Kilogram Force"},
             {"ToKGramF", "To Kilogram Force", "Kilogram Force", "Kilogram Force"},
             9.806649999788},
    UnitItem{{"FromKnewton", "From Kilonewton", "Kilonewton", "Kilonewton"},
             {"ToKnewton", "To Kilonewton", "Kilonewton", "Kilonewton"},
             1000},
    UnitItem{{"FromKlb", "From Kilopound", "Kilopound", "Kilopound"},
             {"ToKlb", "To Kilopound", "Kilopound", "Kilopound"},
             4448.221999116},
    UnitItem{{"FromNewton", "From Newton", "Newton", "Newton"},
             {"ToNewton", "To Newton", "Newton", "Newton"},
             1},
    UnitItem{{"FromOzF", "From Ounce Force", "Ounce Force", "Ounce Force"},
             {"ToOzF", "To Ounce Force", "Ounce Force", "Ounce Force"},
             0.2780139000027},
    UnitItem{{"FromPoundal", "From Poundal", "Poundal", "Poundal"},
             {"ToPoundal", "To Poundal", "Poundal", "Poundal"},
             0.1382550000062},
    UnitItem{{"FromLbF", "From Pound Force", "Pound Force", "Pound Force"},
             {"ToLbF", "To Pound Force", "Pound Force", "Pound Force"},
             4.448221999116},
    UnitItem{{"FromTonF", "From Ton Force", "Ton Force", "Ton Force"},
             {"ToTonF", "To Ton Force", "Ton Force", "Ton Force"},
             8896.442997027},
};

// Under the Force title comes a Source submenu with every From item, then a separator and a Target
// submenu with every To item, each in the order of kForceUnits. The first argument grows from 1
// for the title to 3 for unit entries, following the nesting. Each unitEntry names a unit item by
// its first string, so renaming an item means renaming it here too.
constexpr std::array kForceMenus{
    submenu(1, "mnuForce", "&Force", "Force"),
    submenu(2, "mnuSourceForce", "&Source", "Source"),
    unitEntry(3, "FromDyne"),
    unitEntry(3, "FromGramF"),
    unitEntry(3, "FromJoulePerCm"),
    unitEntry(3, "FromJoulePerM"),
    unitEntry(3, "FromKGramF"),
    unitEntry(3, "FromKnewton"),
    unitEntry(3, "FromKlb"),
    unitEntry(3, "FromNewton"),
    unitEntry(3, "FromOzF"),
    unitEntry(3, "FromPoundal"),
    unitEntry(3, "FromLbF"),
    unitEntry(3, "FromTonF"),
    separator(2, "mnuPow"),
    submenu(2, "mnuTargetForce", "&Target", "Target"),
    unitEntry(3, "ToDyne"),
    unitEntry(3, "ToGramF"),
    unitEntry(3, "ToJoulePerCm"),
    unitEntry(3, "ToJoulePerM"),
    unitEntry(3, "ToKGramF"),
    unitEntry(3, "ToKnewton"),
    unitEntry(3, "ToKlb"),
    unitEntry(3, "ToNewton"),
    unitEntry(3, "ToOzF"),
    unitEntry(3, "ToPoundal"),
    unitEntry(3, "ToLbF"),
    unitEntry(3, "ToTonF"),
};

// Sizes relate units through newtons: one kilopound is 4448.221999116 / 4.448221999116 = 1000
// pound force, and one kilonewton is 1000 / 9.806649999788, about 101.97 kilogram force.
constexpr FamilyTable kForce{.name = "force",
                             .units = kForceUnits,
                             .pairs = {},
                             .resultSlot = kForceResult,
                             .displayDivisor = 100};

} // namespace

// Returns the constant table itself, so the reference stays valid for the whole program.
const FamilyTable& forceFamily() {
    return kForce;
}
std::span<const MenuEntry> forceMenus() {
    return kForceMenus;
}

} // namespace vc::temperature_window
