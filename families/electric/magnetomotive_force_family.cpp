/*
 * Defines the magnetomotive force family of frmElectric: six units sized in ampere-turns, shown
 * undivided in the Magnetism result slot. It carries the submenu, Source, Target and separator
 * names that place it in the Magnetism menu. magnetomotiveForceFamily returns the one constant
 * object.
 */
#include "electric_families.h"

#include <array>

namespace vc::electric_window {
namespace {

// Sizes in ampere-turns; the gilbert is held as the round figure the window has always
// used, not 10/(4 pi).
constexpr std::array kMagnetomotiveForceUnits{
    UnitItem{{"FromAmpereTurn", "From Ampere Turn", "", "Ampere Turn"},
             {"ToAmpereTurn", "To Ampere Turn", "", "Ampere Turn"},
             1},
    UnitItem{{"FromAt", "From At", "", "At"}, {"ToAt", "To At", "", "At"}, 1},
    UnitItem{{"FromGilbert", "From Gilbert", "", "Gilbert"},
             {"ToGilbert", "To Gilbert", "", "Gilbert"},
             0.795775},
    UnitItem{{"FromMagneticForce", "From Magnetic Force", "", "Magnetic Force"},
             {"ToMagneticForce", "To Magnetic Force", "", "Magnetic Force"},
             1},
    UnitItem{{"FromMagneticPotential", "From Magnetic Potential", "", "Magnetic Potential"},
             {"ToMagneticPotential", "To Magnetic Potential", "", "Magnetic Potential"},
             1},
    UnitItem{{"FromMagnetomotiveForce", "From Magnetomotive Force", "", "Magnetomotive Force"},
             {"ToMagnetomotiveForce", "To Magnetomotive Force", "", "Magnetomotive Force"},
             1},
};

} // namespace

// Returns the same object each time, so its address can be kept.
const MenuFamily& magnetomotiveForceFamily() {
    // With the gilbert at 0.795775 At, 10 Gb comes to 7.95775 At by the sizes' ratio, and every
    // other unit here is 1 At.
    static constexpr MenuFamily family{
        {.name = "magnetomotive force",
         .units = kMagnetomotiveForceUnits,
         .resultSlot = kMagnetismResult,
         .displayDivisor = kUndivided},
        {"mnuMagForce", "&Magnetic Force", "mnuSSSSource", "mnuCcc", "mnuTTTTarget"}};
    return family;
}

} // namespace vc::electric_window
