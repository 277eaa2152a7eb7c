/*
 * Defines frmElectric's electric charge family: a table naming the coulomb, abcoulomb, elementary
 * charge and statcoulomb under several names each, sized in coulombs, wrapped with its menu names.
 * It shows its result undivided, so each factor is source size over target size. For example, AbC
 * into C gives 10, and C into Statcoulomb gives 1 / 3.33564e-10, about 2.99792e9.
 */
#include "electric_families.h"

#include <array>

namespace vc::electric_window {
namespace {

// Sizes in coulombs: nine names of the coulomb, two of the abcoulomb, three each of the
// elementary charge and the statcoulomb. Both small sizes are the values the window has
// always held, not the later SI values.
constexpr std::array kChargeUnits{
    UnitItem{{"FromAbc", "From AbC", "", "AbC"}, {"ToAbC", "To AbC", "", "AbC"}, 10},
    UnitItem{{"FromAbcoulomb", "From Abcoulomb", "", "Abcoulomb"},
             {"ToAbcoulomb", "To Abcoulomb", "", "Abcoulomb"},
             10},
    UnitItem{{"FromC", "From C", "", "C"}, {"ToC", "To C", "", "C"}, 1},
    UnitItem{
        {"FromCharge", "From Charge", "", "Charge"}, {"ToCharge", "To Charge", "", "Charge"}, 1},
    UnitItem{{"FromCoul", "From Coul", "", "Coul"}, {"ToCoul", "To Coul", "", "Coul"}, 1},
    UnitItem{{"FromCoulomb", "From Coulomb", "", "Coulomb"},
             {"ToCoulomb", "To Coulomb", "", "Coulomb"},
             1},
    UnitItem{{"FromE", "From E", "", "E"}, {"ToE", "To E", "", "E"}, 1.6021917e-19},
    UnitItem{{"FromElectricCharge", "From Electric Charge", "", "Electric Charge"},
             {"ToElectricCharge", "To Electric Charge", "", "Electric Charge"},
             1},
    UnitItem{{"FromElectricFlux", "From Electric Flux", "", "Electric Flux"},
             {"ToElectricFlux", "To Electric Flux", "", "Electric Flux"},
             1},
    UnitItem{{"FromElecInducFlux", "From Electric Induction Flux", "", "Electric Induction Flux"},
             {"ToElecInducFlux", "To Electric Induction flux", "", "Electric Induction Flux"},
             1},
    UnitItem{{"FromElectronicCharge", "From Electronic Charge", "", "Electronic Charge"},
             {"ToElectronicCharge", "To Electronic Charge", "", "Electronic Charge"},
             1.6021917e-19},
    UnitItem{{"FromElemCharge", "From Elementary Charge", "", "Elementary Charge"},
             {"ToElemCharge", "To Elementary Charge", "", "Elementary Charge"},
             1.6021917e-19},
    UnitItem{{"FromFluxOfDisp", "From Flux of Displacement", "", "Flux of Displacement"},
             {"ToFluxOfDisp", "To Flux of Displacement", "", "Flux of Displacement"},
             1},
    UnitItem{{"FromFrankCurrent", "From Franklin Current", "", "Franklin Current"},
             {"ToFrankCurrent", "To Franklin Current", "", "Franklin Current"},
             3.33564e-10},
    UnitItem{{"FromQuanOfElec", "From Quantity of Electricity", "", "Quantity of Electricity"},
             {"ToQuanOfElec", "To Quantity of Electricity", "", "Quantity of Electricity"},
             1},
    UnitItem{{"FromSC", "From sC", "", "sC"}, {"ToSC", "To sC", "", "sC"}, 3.33564e-10},
    UnitItem{{"FromStatcoulomb", "From Statcoulomb", "", "Statcoulomb"},
             {"ToStatcoulomb", "To Statcoulomb", "", "Statcoulomb"},
             3.33564e-10},
};

} // namespace

// Function-local static constexpr, so every call returns the same object. Results go to
// kElectricityResult. A pair of widely spread sizes still fits a single: C into E gives about
// 6.2414e18, and E into sC gives about 4.80325e-10.
const MenuFamily& chargeFamily() {
    static constexpr MenuFamily family{{.name = "electric charge",
                                        .units = kChargeUnits,
                                        .resultSlot = kElectricityResult,
                                        .displayDivisor = kUndivided},
                                       {"mnuElectricCrg", "&Electric Charge", "mnuSSSSSSource",
                                        "mnuAbcc", "ToTemperature", "Target "}};
    return family;
}

} // namespace vc::electric_window
