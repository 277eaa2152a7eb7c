/*
 * Defines frmData's frequency family: a table of frequency units sized in hertz, with two units at
 * the cesium frequency and the rest at 1 Hz. It writes the window's shared result undivided, so a
 * pair's factor is source size over target size.
 */
#include "data_families.h"

#include <array>

namespace vc::data_window {
namespace {

// Sizes in hertz; the cesium frequency is the caesium standard's 9192631770 Hz.
constexpr std::array kFrequencyUnits{
    UnitItem{{"FromActivity", "From Activity", "", "Activity"},
             {"ToActivity", "To Activity", "", "Activity"},
             1},
    UnitItem{{"FromCesiumFrequency", "From Cesium Frequency", "", "Cesium Frequency"},
             {"ToCesiumFrequency", "To Cesium Frequency", "", "Cesium Frequency"},
             9192631770},
    UnitItem{{"FromHertz", "From Hertz", "", "Hertz"}, {"ToHertz", "To Hertz", "", "Hertz"}, 1},
    UnitItem{{"FromHz", "From Hz", "", "Hz"}, {"ToHz", "To Hz", "", "Hz"}, 1},
    UnitItem{{"FromPitch", "From Pitch", "", "Pitch"}, {"ToPitch", "To Pitch", "", "Pitch"}, 1},
    UnitItem{{"FromRadioactivity", "From Radioactivity", "", "Radioactivity"},
             {"ToRadioactivity", "To Radioactivity", "", "Radioactivity"},
             1},
    UnitItem{{"FromScFrequency", "From Sc Frequency", "", "Sc Frequency"},
             {"ToScFrequency", "To Sc Frequency", "", "Sc Frequency"},
             9192631770},
    UnitItem{{"From1s", "From 1/s", "", "1/s"}, {"To1s", "To 1/s", "", "1/s"}, 1},
};

} // namespace

// Example: 1 Cesium Frequency into Hz gives 9192631770. That lies beyond 9999999, so the result
// box writes it in exponent form, while Hz into Pitch gives factor 1.
const MenuFamily& frequencyFamily() {
    static constexpr MenuFamily family{
        {.name = "frequency",
         .units = kFrequencyUnits,
         .resultSlot = kSharedResult,
         .displayDivisor = kUndivided},
        {"mnuFrequency", "&Frequency ", "mnuSource2", "mnuSoSo", "mnuTarget2"}};
    return family;
}

} // namespace vc::data_window
