/*
 * Defines the two acceleration families of the luminan window, linear and angular. Each unit has a
 * From entry and a To entry of four strings each, plus one size in the family's base unit. Each
 * family pairs its unit table with a set of menu names. Both families write to the same
 * kAccelerationResult slot and show results undivided.
 */
#include "luminan_families.h"

#include <array>

namespace vc::luminan_window {
namespace {

// Sizes in metres per second squared; G, Freefall and Gravitational Acceleration are
// the standard gravity.
constexpr std::array kLinearUnits{
    UnitItem{{"FromAcceleration", "From Acceleration", "", "Acceleration"},
             {"ToAcceleration", "To Acceleration", "", "Acceleration"},
             1},
    UnitItem{{"FromAccelerationLinear", "From Acceleration Linear", "", "Acceleration Linear"},
             {"ToAccelerationLinear", "To Acceleration Linear", "", "Acceleration Linear"},
             1},
    UnitItem{{"FromFreefall", "From Freefall", "", "Freefall"},
             {"ToFreefall", "To Freefall", "", "Freefall"},
             9.80665},
    UnitItem{{"FromG", "From G", "", "G"}, {"ToG", "To G", "", "G"}, 9.80665},
    UnitItem{{"FromGalileo", "From Galileo", "", "Galileo"},
             {"ToGalileo", "To Galileo", "", "Galileo"},
             0.01},
    UnitItem{{"FromGravitationalAcceleration", "From Gravitational Acceleration", "",
              "Gravitational Acceleration"},
             {"ToGravitationalAcceleration", "To Gravitational Acceleration", "",
              "Gravitational Acceleration"},
             9.80665},
    UnitItem{{"FromLinearAcceleration", "From Linear Acceleration", "", "Linear Acceleration"},
             {"ToLinearAcceleration", "To Linear Acceleration", "", "Linear Acceleration"},
             1},
};

// One unit under three names.
constexpr std::array kAngularUnits{
    UnitItem{{"FromAccelerationAngular", "From Acceleration Angular", "", "Acceleration Angular"},
             {"ToAccelerationAngular", "To Acceleration Angular", "", "Acceleration Angular"},
             1},
    UnitItem{{"FromAngularAcceleration", "From Angular Acceleration", "", "Angular Acceleration"},
             {"ToAngularAcceleration", "To Angular Acceleration", "", "Angular Acceleration"},
             1},
    UnitItem{
        {"FromRotationalAcceleration", "From Rotational Acceleration", "",
         "Rotational Acceleration"},
        {"ToRotationalAcceleration", "To Rotational Acceleration", "", "Rotational Acceleration"},
        1},
};

} // namespace

// Returns a reference to a function-local static. The window table can therefore keep its address
// for the whole run. Being constexpr, the static is constant-initialized and needs no first-call
// setup.
const MenuFamily& linearAccelerationFamily() {
    // The first brace group is the family table, built with designated initializers that must
    // follow the member order. Because .pairs is left out, that member takes its default. The
    // second group gives the family's menu names and caption; the & marks the access key.
    static constexpr MenuFamily family{
        {.name = "linear acceleration",
         .units = kLinearUnits,
         .resultSlot = kAccelerationResult,
         .displayDivisor = kUndivided},
        {"mnuAcceleration", "&Acceleration", "mnuSource1", "mnuAbc1", "mnuTarget2"}};
    return family;
}

// Built like the linear family and sharing its result slot. Its menu names (mnuSSource1, mnuOo,
// mnuTTarget1) share no pattern with the linear family's, so neither set can be derived from the
// other.
const MenuFamily& angularAccelerationFamily() {
    static constexpr MenuFamily family{
        {.name = "angular acceleration",
         .units = kAngularUnits,
         .resultSlot = kAccelerationResult,
         .displayDivisor = kUndivided},
        {"mnuAngularAcceleration", "A&ngular Acceleration", "mnuSSource1", "mnuOo", "mnuTTarget1"}};
    return family;
}

} // namespace vc::luminan_window
