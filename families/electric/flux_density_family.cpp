/*
 * Defines the magnetic flux density family of frmElectric: eight units sized in teslas, shown
 * undivided in the Magnetism result slot. It carries the names of its submenu, Source and Target
 * menus and separator in the Magnetism menu. fluxDensityFamily returns the one constant object.
 */
#include "electric_families.h"

#include <array>

namespace vc::electric_window {
namespace {

// Sizes in teslas.
constexpr std::array kFluxDensityUnits{
    UnitItem{{"FromG", "From G", "", "G"}, {"ToG", "To G", "", "G"}, 1e-4},
    UnitItem{{"FromGamma", "From Gamma", "", "Gamma"}, {"ToGamma", "To Gamma", "", "Gamma"}, 1e-9},
    UnitItem{{"FromGauss", "From Gauss", "", "Gauss"}, {"ToGauss", "To Gauss", "", "Gauss"}, 1e-4},
    UnitItem{{"FromMagneticFluxDensity", "From Magnetic Flux Density", "", "Magnetic Flux Density"},
             {"ToMagneticFluxDensity", "To Magnetic Flux Density", "", "Magnetic Flux Density"},
             1},
    UnitItem{
        {"FromMagneticInductionFlux", "From Magnetic Induction Flux", "",
         "Magnetic Induction Flux"},
        {"ToMagneticInductionFlux", "To Magnetic Induction Flux", "", "Magnetic Induction Flux"},
        1},
    UnitItem{
        {"FromMagneticPolarization", "From Magnetic Polarization", "", "Magnetic Polarization"},
        {"ToMagneticPolarization", "To Magnetic Polarization", "", "Magnetic Polarization"},
        1},
    UnitItem{{"FromT", "From T", "", "T"}, {"ToT", "To T", "", "T"}, 1},
    UnitItem{{"FromTesla", "From Tesla", "", "Tesla"}, {"ToTesla", "To Tesla", "", "Tesla"}, 1},
};

} // namespace

// Returns the same object each time, so its address can be kept.
const MenuFamily& fluxDensityFamily() {
    // G and Gauss are both 1e-4 T and Gamma is 1e-9 T, so from G to Gamma the sizes' ratio is 1e-4
    // / 1e-9 = 100000.
    static constexpr MenuFamily family{
        {.name = "magnetic flux density",
         .units = kFluxDensityUnits,
         .resultSlot = kMagnetismResult,
         .displayDivisor = kUndivided},
        {"mnuMagFluxDens", "&Magnetic Flux Density", "mnuSSSource", "mnuBb", "mnuTTTarget"}};
    return family;
}

} // namespace vc::electric_window
