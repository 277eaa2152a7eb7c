/*
 * Defines the electric potential family of frmElectric: twelve units sized in volts, shown
 * undivided in the Electricity result slot. It carries the names of the submenu, Source and Target
 * menus and separator that place it in the Electricity menu. potentialFamily returns the one
 * constant object. Nine units have size 1, the abvolt is 1e-8 V, and the statvolt and sV are both
 * 299.7925 V.
 */
#include "electric_families.h"

#include <array>

namespace vc::electric_window {
namespace {

// Sizes in volts. The abvolt's two items differ in the letter case of their names.
constexpr std::array kPotentialUnits{
    UnitItem{{"FromAbV", "From abV", "", "abV"}, {"ToabV", "To abV", "", "abV"}, 1e-8},
    UnitItem{{"FromElecPotential", "From Electric Potential", "", "Electric Potential"},
             {"ToElecPotential", "To Electric Potential", "", "Electric Potential"},
             1},
    UnitItem{{"FromElectromForce", "From Electromotive Force", "", "Electromotive Force"},
             {"ToElectromForce", "To Electromotive Force", "", "Electromotive Force"},
             1},
    UnitItem{{"FromInducedEmf", "From Induced Emf", "", "Induced Emf"},
             {"ToInducedEmf", "To Induced Emf", "", "Induced Emf"},
             1},
    UnitItem{{"FromPotential", "From Potential", "", "Potential"},
             {"ToPotential", "To Potential", "", "Potential"},
             1},
    UnitItem{{"FromPotentialDiff", "From Potential Difference", "", "Potential Difference"},
             {"ToPotentialDiff", "To Potential Difference", "", "Potential Difference"},
             1},
    UnitItem{{"FromStatvolt", "From Statvolt", "", "Statvolt"},
             {"ToStatvolt", "To Statvolt", "", "Statvolt"},
             299.7925},
    UnitItem{{"FromSV", "From sV", "", "sV"}, {"ToSV", "To sV", "", "sV"}, 299.7925},
    UnitItem{{"FromV", "From V", "", "V"}, {"ToV", "To V", "", "V"}, 1},
    UnitItem{{"FromVolt", "From Volt", "", "Volt"}, {"ToVolt", "To Volt", "", "Volt"}, 1},
    UnitItem{{"FromVoltage", "From Voltage", "", "Voltage"},
             {"ToVoltage", "To Voltage", "", "Voltage"},
             1},
    UnitItem{{"FromVoltPoten", "From Voltage Potential", "", "Voltage Potential"},
             {"ToVoltPoten", "To Voltage Potential", "", "Voltage Potential"},
             1},
};

} // namespace

// Returns the same object on every call, so the window table can keep its address and that of its
// table.
const MenuFamily& potentialFamily() {
    // From statvolt to abV the sizes' ratio is 299.7925 / 1e-8 = 2.997925e10. Between statvolt and
    // sV it is 1, since both items hold the same size.
    static constexpr MenuFamily family{
        {.name = "electric potential",
         .units = kPotentialUnits,
         .resultSlot = kElectricityResult,
         .displayDivisor = kUndivided},
        {"mnuElectricPotential", "&Electric Potential", "mnuSSSorce", "mnuTTTT", "mnuTTTTTTarget"}};
    return family;
}

} // namespace vc::electric_window
