/*
 * Defines the dynamic and kinematic viscosity families of the luminan window as unit tables bound
 * to their menu names. Sizes are in pascal-seconds and square metres per second respectively. Most
 * entries are synonyms with size 1 and differ only in name; the poise, stokes and Reyn entries
 * carry the only other sizes. Both families write to kViscosityResult and show results undivided.
 * Each accessor returns a constant-initialized function-local static whose reference stays valid
 * for the whole run.
 */
#include "luminan_families.h"

#include <array>

namespace vc::luminan_window {
namespace {

// Sizes in pascal-seconds. The Reyn has always shown "Reyne" as a target.
constexpr std::array kDynamicUnits{
    UnitItem{{"FromAbsoluteViscosity", "From Absolute Viscosity", "", "Absolute Viscosity"},
             {"ToAbsoluteViscosity", "To Absolute Viscosity", "", "Absolute Viscosity"},
             1},
    UnitItem{{"FromDynamicViscosity", "From Dynamic Viscosity", "", "Dynamic Viscosity"},
             {"ToDynamicViscosity", "To Dynamic Viscosity", "", "Dynamic Viscosity"},
             1},
    UnitItem{{"FromFlowRatetoLengthMassBasis", "From Flow Rate to Length Mass Basis", "",
              "Flow Rate to Length Mass Basis"},
             {"ToFlowRatetoLengthMassBasis", "To Flow Rate to Length Mass Basis", "",
              "Flow Rate to Length Mass Basis"},
             1},
    UnitItem{{"FromMassBasisFlowRatetoLength", "From Mass Basis Flow Rate to Length", "",
              "Mass Basis Flow Rate to Length"},
             {"ToMassBasisFlowRatetoLength", "To Mass Basis Flow Rate to Length", "",
              "Mass Basis Flow Rate to Length"},
             1},
    UnitItem{{"FromPo", "From P", "", "P"}, {"ToPo", "To P", "", "P"}, 0.1},
    UnitItem{{"FromPoise", "From Poise", "", "Poise"}, {"ToPoise", "To Poise", "", "Poise"}, 0.1},
    UnitItem{{"FromReyn", "From Reyn", "", "Reyn"},
             {"ToReyn", "To Reyn", "", "Reyne"},
             6894.75729316836},
    UnitItem{{"FromViscosityAbsolute", "From Viscosity Absolute", "", "Viscosity Absolute"},
             {"ToViscosityAbsolute", "To Viscosity Absolute", "", "Viscosity Absolute"},
             1},
    UnitItem{{"FromViscosityDynamic", "From Viscosity Dynamic", "", "Viscosity Dynamic"},
             {"ToViscosityDynamic", "To Viscosity Dynamic", "", "Viscosity Dynamic"},
             1},
};

// Sizes in square metres per second.
constexpr std::array kKinematicUnits{
    UnitItem{{"FromDiffusivity", "From Diffusivity", "", "Diffusivity"},
             {"ToDiffusivity", "To Diffusivity", "", "Diffusivity"},
             1},
    UnitItem{{"FromFlowRatetoLengthVolumeBasis", "From Flow Rate to Length Volume Basis", "",
              "Flow Rate to Length Volume Basis"},
             {"ToFlowRatetoLengthVolumeBasis", "To Flow Rate to Length Volume Basis", "",
              "Flow Rate to Length Volume Basis"},
             1},
    UnitItem{{"FromKinematicViscosity", "From Kinematic Viscosity", "", "Kinematic Viscosity"},
             {"ToKinematicViscosity", "To Kinematic Viscosity", "", "Kinematic Viscosity"},
             1},
    UnitItem{{"FromSt", "From St", "", "St"}, {"ToSt", "To St", "", "St"}, 0.0001},
    UnitItem{
        {"FromStoke", "From Stoke", "", "Stoke"}, {"ToStoke", "To Stoke", "", "Stoke"}, 0.0001},
    UnitItem{{"FromThermalDiffusion", "From Thermal Diffusion", "", "Thermal Diffusion"},
             {"ToThermalDiffusion", "To Thermal Diffusion", "", "Thermal Diffusion"},
             1},
    UnitItem{{"FromTransmissivity", "From Transmissivity", "", "Transmissivity"},
             {"ToTransmissivity", "To Transmissivity", "", "Transmissivity"},
             1},
    UnitItem{{"FromViscosityKinematic", "From Viscosity Kinematic", "", "Viscosity Kinematic"},
             {"ToViscosityKinematic", "To Viscosity Kinematic", "", "Viscosity Kinematic"},
             1},
    UnitItem{{"FromVolumeBasisFlowRatetoLength", "From Volume Basis Flow Rate to Length", "",
              "Volume Basis flow Rate to Length"},
             {"ToVolumeBasisFlowRatetoLength", "To Volume Basis Flow Rate to Length", "",
              "Volume Basis Flow Rate to Length"},
             1},
};

} // namespace

// Worked example: the Reyn's size over the poise's is 6894.75729316836 / 0.1, so one Reyn is
// 68947.5729316836 poise. P and Poise share the size 0.1, though their From keys differ (FromPo,
// FromPoise).
const MenuFamily& dynamicViscosityFamily() {
    // Omits .pairs, so that member takes its default. The designators named here follow the member
    // order that kArea spells out in full.
    static constexpr MenuFamily family{
        {.name = "dynamic viscosity",
         .units = kDynamicUnits,
         .resultSlot = kViscosityResult,
         .displayDivisor = kUndivided},
        {"mnuDynamicViscosity", "&Dynamic Viscosity", "mnuSource", "mnuAbc", "mnuTarget"}};
    return family;
}

// Shares kViscosityResult with the dynamic family, so results from both land in the same slot.
// Worked example: St and Stoke are both 0.0001 square metres per second. One square metre per
// second is therefore 10000 St, and one St converts to exactly one Stoke.
const MenuFamily& kinematicViscosityFamily() {
    static constexpr MenuFamily family{
        {.name = "kinematic viscosity",
         .units = kKinematicUnits,
         .resultSlot = kViscosityResult,
         .displayDivisor = kUndivided},
        {"mnuKinematicViscosity", "&Kinematic Viscosity", "mnuSSource", "mnuOoo", "mnuTTarget"}};
    return family;
}

} // namespace vc::luminan_window
