/*
 * Describes the three light families of the luminan window: luminance, luminous flux and luminous
 * intensity. Each is a unit table with sizes in one base unit, bound to a set of menu names. Only
 * luminance adds ownFactor pairs, which give chosen From/To combinations an exact square-foot
 * factor instead of the quotient of their sizes. All three families share kLightResult and show
 * results undivided. Each accessor hands out a constant-initialized function-local static, so the
 * returned reference stays valid for the program's run.
 */
#include "luminan_families.h"

#include <array>

namespace vc::luminan_window {
namespace {

// Sizes in nits, with pi taken as 3.14159265358979: the apostilb is 1/pi nit, the
// lambert 10000/pi and the footlambert the apostilb over the square foot in square
// metres.
constexpr std::array kLuminanceUnits{
    UnitItem{{"FromApostilb", "From Apostilb", "", "Apostilb"},
             {"ToApostilb", "To Apostilb", "", "Apostilb"},
             0.318309886183791},
    UnitItem{{"FromBlondel", "From Blondel", "", "Blondel"},
             {"ToBlondel", "To Blondel", "", "Blondel"},
             0.318309886183791},
    UnitItem{{"FromEquivPhot", "From Equiv Phot", "", "Equiv Phot"},
             {"ToEquivPhot", "ToEquiv Phot", "", "Equiv Phot"},
             3183.09886183791},
    UnitItem{
        {"FromFlam", "From Flam", "", "Flam"}, {"ToFlam", "To Flam", "", "Flam"}, 3.4262590996354},
    UnitItem{{"FromFootlambert", "From Footlambert", "", "Footlambert"},
             {"ToFootlambert", "To Footlambert", "", "Footlambert"},
             3.4262590996354},
    UnitItem{{"FromLam", "From Lam", "", "Lam"}, {"ToLam", "To Lam", "", "Lam"}, 3183.09886183791},
    UnitItem{{"FromLambert", "From Lambert", "", "Lambert"},
             {"ToLambert", "To Lambert", "", "Lambert"},
             3183.09886183791},
    UnitItem{{"FromLuminance", "From Luminance", "", "Luminance"},
             {"ToLuminance", "To Luminance", "", "Luminance"},
             1},
    UnitItem{{"FromNit", "From Nit", "", "Nit"}, {"ToNit", "To Nit", "", "Nit"}, 1},
    UnitItem{{"FromPh", "From Ph", "", "Ph"}, {"ToPh", "To Ph", "", "Ph"}, 10000},
    UnitItem{{"FromPhot", "From Phot", "", "Phot"}, {"ToPhot", "To Phot", "", "Phot"}, 10000},
    UnitItem{{"FromSb", "From Sb", "", "Sb"}, {"ToSb", "To Sb", "", "Sb"}, 10000},
    UnitItem{{"FromSkot", "From Skot", "", "Skot"},
             {"ToSkot", "To Skot", "", "Skot"},
             0.000318309886183791},
    UnitItem{{"FromStilb", "From Stilb", "", "Stilb"}, {"ToStilb", "To Stilb", "", "Stilb"}, 10000},
};

// The square foot in square metres exactly, where the sizes' ratio is one digit short.
constexpr std::array kLuminancePairs{
    ownFactor("FromApostilb", "ToFlam", 0.09290304),
    ownFactor("FromApostilb", "ToFootlambert", 0.09290304),
    ownFactor("FromBlondel", "ToFlam", 0.09290304),
    ownFactor("FromBlondel", "ToFootlambert", 0.09290304),
};

// Sizes in lumens; the candle power has always been 12.556 lumens.
constexpr std::array kFluxUnits{
    UnitItem{{"FromCandlePower", "From Candle Power", "", "Candle Power"},
             {"ToCandlePower", "To Candle Power", "", "Candle Power"},
             12.556},
    UnitItem{{"FromLm", "From Lm", "", "Lm"}, {"ToLm", "To Lm", "", "Lm"}, 1},
    UnitItem{{"FromLumen", "From Lumen", "", "Lumen"}, {"ToLumen", "To Lumen", "", "Lumen"}, 1},
    UnitItem{{"FromLuminousFlux", "From Luminous Flux", "", "Luminous Flux"},
             {"ToLuminousFlux", "To Luminous Flux", "", "Luminous Flux"},
             1},
};

// Sizes in candelas.
constexpr std::array kIntensityUnits{
    UnitItem{{"FromCandela", "From Candela", "", "Candela"},
             {"ToCandela", "To Candela", "", "Candela"},
             1},
    UnitItem{{"FromCd", "From Cd", "", "Cd"}, {"ToCd", "To Cd", "", "Cd"}, 1},
    UnitItem{{"FromHefnerCandle", "From Hefner Candle", "", "Hefner Candle"},
             {"ToHefnerCandle", "To Hefner Candle", "", "Hefner Candle"},
             0.92},
    UnitItem{{"FromHk", "From HK", "", "HK"}, {"ToHk", "To HK", "", "HK"}, 0.92},
    UnitItem{{"FromLuminousIntensity", "From LuminousI ntensity", "", "Luminous Intensity"},
             {"ToLuminousIntensity", "To Luminous Intensity", "", "Luminous Intensity"},
             1},
};

} // namespace

const MenuFamily& luminanceFamily() {
    // Naming .pairs between .units and .resultSlot keeps the designators in member order. Worked
    // example: Apostilb to Footlambert by sizes is 0.318309886183791 / 3.4262590996354, about
    // 0.0929030. The pair table instead supplies 0.09290304 for that combination and for the three
    // others listed.
    static constexpr MenuFamily family{
        {.name = "luminance",
         .units = kLuminanceUnits,
         .pairs = kLuminancePairs,
         .resultSlot = kLightResult,
         .displayDivisor = kUndivided},
        {"mnuLuminance", "&Luminance", "mnuSource2", "mnuAbc2", "ToTarget"}};
    return family;
}

// No pairs are named here. By sizes, one candle power (12.556) is 12.556 lumens, and one lumen is
// 1 / 12.556, about 0.07964 candle power. Lm, Lumen and Luminous Flux all have size 1 and differ
// only in name.
const MenuFamily& luminousFluxFamily() {
    static constexpr MenuFamily family{
        {.name = "luminous flux",
         .units = kFluxUnits,
         .resultSlot = kLightResult,
         .displayDivisor = kUndivided},
        {"mnuLumFlux", "&Luminous Flux", "mnuSSource2", "mnuEt", "mnuTTarget2"}};
    return family;
}

// Sizes are in candelas. Hefner Candle and HK share 0.92, so converting between them gives a
// factor of 1. One candela is 1 / 0.92, about 1.087, of either unit. Candela, Cd and Luminous
// Intensity all have size 1.
const MenuFamily& luminousIntensityFamily() {
    static constexpr MenuFamily family{
        {.name = "luminous intensity",
         .units = kIntensityUnits,
         .resultSlot = kLightResult,
         .displayDivisor = kUndivided},
        {"mnuLumInten", "&Luminous Intensity", "mnuSSSource", "mnuTe", "mnuTTTarget"}};
    return family;
}

} // namespace vc::luminan_window
