/*
 * Defines the electric resistance family of frmElectric: nine units sized in ohms, shown undivided
 * in the Electricity result slot. It carries its submenu, Source, Target and separator names in
 * the Electricity menu. resistanceFamily returns the one constant object, whose unit table lists
 * items in the same order its menus show them.
 */
#include "electric_families.h"

#include <array>

namespace vc::electric_window {
namespace {

// Sizes in ohms; the statohm is held as the round figure the window has always used.
constexpr std::array kResistanceUnits{
    UnitItem{{"FromAbohm", "From Abohm", "", "Abohm"}, {"ToAbohm", "To Abohm", "", "Abohm"}, 1e-9},
    UnitItem{{"FromElectricResis", "From Electric Resistance", "", "Electric Resistance"},
             {"ToElectricResis", "To Electric Resistance", "", "Electric Resistance"},
             1},
    UnitItem{{"FromImpedance", "From Impedance", "", "Impedance"},
             {"ToImpedance", "To Impedance", "", "Impedance"},
             1},
    UnitItem{{"FromModOfImped", "From Modulus of Impedance", "", "Modulus of Impedance"},
             {"ToModOfImped", "To Modulus of Impedance", "", "Modulus of Impedance"},
             1},
    UnitItem{{"FromOhm", "From Ohm", "", "Ohm"}, {"ToOhm", "To Ohm", "", "Ohm"}, 1},
    UnitItem{{"FromOmega", "From Omega", "", "Omega"}, {"ToOmega", "To Omega", "", "Omega"}, 1},
    UnitItem{{"FromReactance", "From Reactance", "", "Reactance"},
             {"ToReactance", "To Reactance", "", "Reactance"},
             1},
    UnitItem{{"FromResistance", "From Resistance", "", "Resistance"},
             {"ToResistance", "To Resistance", "", "Resistance"},
             1},
    UnitItem{{"FromStatohm", "From Statohm", "", "Statohm"},
             {"ToStatohm", "To Statohm", "", "Statohm"},
             8.987554e11},
};

} // namespace

// Returns the same object on every call, so its address can be kept by the window table.
const MenuFamily& resistanceFamily() {
    // From statohm to abohm the sizes' ratio is 8.987554e11 / 1e-9 = 8.987554e20. Seven of the
    // nine units have size 1, so between any two of those the ratio is 1.
    static constexpr MenuFamily family{{.name = "electric resistance",
                                        .units = kResistanceUnits,
                                        .resultSlot = kElectricityResult,
                                        .displayDivisor = kUndivided},
                                       {"mnuElectricResis", "&Electric Resistance",
                                        "mnuSSSSSSSource", "mnuVvv", "mnuTTTTTTTarget"}};
    return family;
}

} // namespace vc::electric_window
