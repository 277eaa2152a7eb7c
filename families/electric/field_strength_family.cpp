/*
 * Defines the magnetic field strength family of frmElectric: seven units sized in amperes per
 * metre. It reports in the Magnetism result slot without a divisor. It also holds the submenu,
 * Source, separator and Target names that place it in the Magnetism menu. fieldStrengthFamily
 * returns the single constant object that the window table and the menu builder read.
 */
#include "electric_families.h"

#include <array>

namespace vc::electric_window {
namespace {

// Sizes in amperes per metre.
constexpr std::array kFieldStrengthUnits{
    UnitItem{
        {"FromLinearCurrentDensity", "From Linear Current Density", "", "Linear Current Density"},
        {"ToLinearCurrentDensity", "To Linear Current Density", "", "Linear Current Density"},
        1},
    UnitItem{{"FromLinearElectricCurrentDensity", "From Linear Electric Current Density", "",
              "Linear Electric Current Density"},
             {"ToLinearElectricCurrentDensity", "To Linear Electric Current Density", "",
              "Linear Electric Current Density"},
             1},
    UnitItem{
        {"FromMagneticFieldStrength", "From Magnetic Field Strength", "",
         "Magnetic Field Strength"},
        {"ToMagneticFieldStrength", "To Magnetic Field Strength", "", "Magnetic Field Strength"},
        1},
    UnitItem{{"FromMagneticIntensity", "From Magnetic Intensity", "", "Magnetic Intensity"},
             {"ToMagneticIntensity", "To Magnetic Intensity", "", "Magnetic Intensity"},
             1},
    UnitItem{{"FromMagnetization", "From Magnetization", "", "Magnetization"},
             {"ToMagnetization", "To Magnetization", "", "Magnetization"},
             1},
    UnitItem{{"FromOe", "From Oe", "", "Oe"}, {"ToOe", "To Oe", "", "Oe"}, 79.5774715459477},
    UnitItem{{"FromOersted", "From Oersted", "", "Oersted"},
             {"ToOersted", "To Oersted", "", "Oersted"},
             79.5774715459477},
};

} // namespace

// Returns the same object each time, so the window table can keep its address and that of its
// table.
const MenuFamily& fieldStrengthFamily() {
    // Five of the seven units have size 1, so between any two of them the sizes' ratio is 1. From
    // Oe to any of those five it is 79.5774715459477, and Oe to Oersted is 1.
    static constexpr MenuFamily family{
        {.name = "magnetic field strength",
         .units = kFieldStrengthUnits,
         .resultSlot = kMagnetismResult,
         .displayDivisor = kUndivided},
        {"mnuMagFieldStrength", "Magnetic Field &Strength", "mnuSource", "mnuAbc", "mnuTarget"}};
    return family;
}

} // namespace vc::electric_window
