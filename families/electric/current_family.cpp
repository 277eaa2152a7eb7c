/*
 * Holds the electric-current family of frmElectric: twelve units, each with a source item, a
 * target item and a size in amperes. The family reports in the Electricity result slot with an
 * undivided display. It also carries the names of the submenu, the Source and Target menus and the
 * separator that place it in the Electricity menu. currentFamily hands out that single constant
 * object, and the window table and the menu builder read both its unit table and its submenu
 * names.
 */
#include "electric_families.h"

#include <array>

namespace vc::electric_window {
namespace {

// Sizes in amperes. The abA items show "AbA", and the source item captioned with "Int'l"
// shows the same text as its target item.
constexpr std::array kCurrentUnits{
    UnitItem{{"FromA", "From A", "", "A"}, {"ToA", "To A", "", "A"}, 1},
    UnitItem{{"FromAba", "From abA", "", "AbA"}, {"ToAba", "To abA", "", "AbA"}, 10},
    UnitItem{{"FromAbampere", "From Abampere", "", "Abampere"},
             {"ToAbampere", "To Abampere", "", "Abampere"},
             10},
    UnitItem{{"FromAmp", "From Amp", "", "Amp"}, {"ToAmp", "To Amp", "", "Amp"}, 1},
    UnitItem{
        {"FromAmpere", "From Ampere", "", "Ampere"}, {"ToAmpere", "To Ampere", "", "Ampere"}, 1},
    UnitItem{{"FromBiot", "From Biot", "", "Biot"}, {"ToBiot", "To Biot", "", "Biot"}, 10},
    UnitItem{{"FromCurrent", "From Current", "", "Current"},
             {"ToCurrent", "To Current", "", "Current"},
             1},
    UnitItem{{"FromElectricCurrent", "From Electric Current", "", "Electric Current"},
             {"ToElectricCurrent", "To Electric Current", "", "Electric Current"},
             1},
    UnitItem{{"FromIntlAmpereAmpere", "From Int'l Ampere Ampere", "", "Intl Ampere Ampere"},
             {"ToIntlAmpereAmpere", "To Intl Ampere Ampere", "", "Intl Ampere Ampere"},
             0.999835},
    UnitItem{{"FromMagPotentialDiff", "From Magnetic Potential Difference", "",
              "Magnetic Potential Difference"},
             {"ToMagPotentialDiff", "To Magnetic Potential Difference", "",
              "Magnetic Potential Difference"},
             1},
    UnitItem{{"FromSA", "From sA", "", "sA"}, {"ToSA", "To sA", "", "sA"}, 3.33564e-10},
    UnitItem{{"FromStatampere", "From Statampere", "", "Statampere"},
             {"ToStatampere", "To Statampere", "", "Statampere"},
             3.33564e-10},
};

} // namespace

// Returns the same object on every call, so the window table can keep its address and the address
// of its table for the program's life.
const MenuFamily& currentFamily() {
    // Constant-initialized, so it is ready before any dynamic initializer asks for it. Sizes are
    // in amperes, so from abA to A the sizes' ratio is 10 / 1 = 10. From A to statampere it is 1 /
    // 3.33564e-10.
    static constexpr MenuFamily family{
        {.name = "electric current",
         .units = kCurrentUnits,
         .resultSlot = kElectricityResult,
         .displayDivisor = kUndivided},
        {"mnuElectricCurrent", "&Electric Current", "mnuSSSSSource", "mnuTTT", "mnuTTTTTarget"}};
    return family;
}

} // namespace vc::electric_window
