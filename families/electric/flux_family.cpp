/*
 * Defines the magnetic flux family of frmElectric: six units sized in webers, shown undivided in
 * the Magnetism result slot. It carries its submenu, Source, Target and separator names in the
 * Magnetism menu. fluxFamily returns the one constant object.
 */
#include "electric_families.h"

#include <array>

namespace vc::electric_window {
namespace {

// Sizes in webers. The Mx target item alone has no blank after "To" in its caption.
constexpr std::array kFluxUnits{
    UnitItem{
        {"FromAmountofMagnetization", "From Amount of Magnetization", "",
         "Amount of Magnetization"},
        {"ToAmountofMagnetization", "To Amount of Magnetization", "", "Amount of Magnetization"},
        1},
    UnitItem{{"FromMagneticFlux", "From Magnetic Flux", "", "Magnetic Flux"},
             {"ToMagneticFlux", "To Magnetic Flux", "", "Magnetic Flux"},
             1},
    UnitItem{{"FromMagneticMass", "From Magnetic Mass", "", "Magnetic Mass"},
             {"ToMagneticMass", "To Magnetic Mass", "", "Magnetic Mass"},
             1},
    UnitItem{{"FromMaxwell", "From Maxwell", "", "Maxwell"},
             {"ToMaxwell", "To Maxwell", "", "Maxwell"},
             1e-8},
    UnitItem{{"FromMx", "From Mx", "", "Mx"}, {"ToMx", "ToMx", "", "Mx"}, 1e-8},
    UnitItem{{"FromWeber", "From Weber", "", "Weber"}, {"ToWeber", "To Weber", "", "Weber"}, 1},
};

} // namespace

// Returns the same object each time, so its address can be kept.
const MenuFamily& fluxFamily() {
    // Maxwell and Mx are both 1e-8 Wb, so from Weber to Maxwell the sizes' ratio is 1 / 1e-8 =
    // 1e8.
    static constexpr MenuFamily family{
        {.name = "magnetic flux",
         .units = kFluxUnits,
         .resultSlot = kMagnetismResult,
         .displayDivisor = kUndivided},
        {"mnuMagFlux", "&Magnetic Flux", "mnuSSource", "mnuAa", "mnuTTarget"}};
    return family;
}

} // namespace vc::electric_window
