/*
 * Defines the mass density family of the square window. It has twenty-four units with sizes in
 * kilograms per cubic metre, a flat menu list giving a Mass menu with Source and Target submenus,
 * and a table tying the units to kDensityResult. Metric sizes are written as plain numbers. Each
 * customary size is computed at compile time as a mass constant over a volume constant, so all of
 * them follow from the pound and the inch. The table is returned by reference and the menus as a
 * non-owning span over static storage.
 */
#include "square_families.h"

#include <array>

namespace vc::square_window {
namespace {

// The customary units in kilograms and cubic metres, from which their densities follow.
constexpr double kPound = 0.45359237;
// A sixteenth of a pound, 0.028349523125 kg.
constexpr double kOunce = kPound / 16;
// 2000 pounds, 907.18474 kg.
constexpr double kShortTon = 2000 * kPound;
// 2240 pounds, 1016.0469088 kg.
constexpr double kLongTon = 2240 * kPound;
// The inch of 0.0254 m, cubed, gives 1.6387064e-5 cubic metres. Every other volume here is built
// on it, so all customary sizes share this one inch.
constexpr double kCubicInch = 0.0254 * 0.0254 * 0.0254;
// 1728 = 12³ cubic inches, or 0.028316846592 cubic metres. Worked example: a pound per cubic foot
// is 0.45359237 / 0.028316846592, about 16.0185 kg per cubic metre.
constexpr double kCubicFoot = 1728 * kCubicInch;
// 27 = 3³ cubic feet, or 0.764554857984 cubic metres.
constexpr double kCubicYard = 27 * kCubicFoot;
// The 231-cubic-inch US gallon is 0.003785411784 cubic metres. A pound per gallon therefore comes
// to about 119.826 kg per cubic metre.
constexpr double kGallon = 231 * kCubicInch;

// Sizes in kilograms per cubic metre. Eleven target captions end in two blanks, and the
// ounce per cubic inch shows "Per" in the target panel.
constexpr std::array kDensityUnits{
    UnitItem{{"FromCgPerCliter", "From Centigram per Centiliter", "Centigram per Centiliter",
              "Centigram per Centiliter"},
             {"ToCgPerCliter", "To Centigram per Centiliter  ", "Centigram per Centiliter",
              "Centigram per Centiliter"},
             1},
    UnitItem{
        {"FromCgPerLiter", "From Centigram per Liter", "Centigram per Liter",
         "Centigram per Liter"},
        {"ToCgPerLiter", "To Centigram per Liter  ", "Centigram per Liter", "Centigram per Liter"},
        0.01},
    UnitItem{{"FromGramPerCLiter", "From Gram per Centiliter", "Gram per Centiliter",
              "Gram per Centiliter"},
             {"ToGramPerCLiter", "To Gram per Centiliter  ", "Gram per Centiliter",
              "Gram per Centiliter"},
             100},
    UnitItem{{"FromGramPerCuCm", "From Gram per Cubic Centimeter", "Gram per Cubic Centimeter",
              "Gram per Cubic Centimeter"},
             {"ToGramPerCuCm", "To Gram per Cubic Centimeter", "Gram per Cubic Centimeter",
              "Gram per Cubic Centimeter"},
             1000},
    UnitItem{{"FromGramPerCuKm", "From Gram per Cubic Kilometer", "Gram per Cubic Kilometer",
              "Gram per Cubic Kilometer"},
             {"ToGramPerCuKm", "To Gram per Cubic Kilometer  ", "Gram per Cubic Kilometer",
              "Gram per Cubic Kilometer"},
             1e-12},
    UnitItem{{"FromGramPerCuMeter", "From Gram per Cubic Meter", "Gram per Cubic Meter",
              "Gram per Cubic Meter"},
             {"ToGramPerCuMeter", "To Gram per Cubic Meter  ", "Gram per Cubic Meter",
              "Gram per Cubic Meter"},
             0.001},
    UnitItem{{"FromGramPerLiter", "From Gram per Liter", "Gram per Liter", "Gram per Liter"},
             {"ToGramPerLiter", "To Gram per Liter", "Gram per Liter", "Gram per Liter"},
             1},
    UnitItem{{"FromKgPerCuCm", "From Kilogram per Cubic Centimeter",
              "Kilogram per Cubic Centimeter", "Kilogram per Cubic Centimeter"},
             {"ToKgPerCuCm", "To Kilogram per Cubic Centimeter", "Kilogram per Cubic Centimeter",
              "Kilogram per Cubic Centimeter"},
             1e6},
    UnitItem{{"FromKgPerCuKm", "From Kilogram per Cubic Kilometer", "Kilogram per Cubic Kilometer",
              "Kilogram per Cubic Kilometer"},
             {"ToKgPerCuKm", "To Kilogram per Cubic Kilometer  ", "Kilogram per Cubic Kilometer",
              "Kilogram per Cubic Kilometer"},
             1e-9},
    UnitItem{{"FromKgPerCuMeter", "From Kilogram per Cubic Meter", "Kilogram per Cubic Meter",
              "Kilogram per Cubic Meter"},
             {"ToKgPerCuMeter", "To Kilogram per Cubic Meter", "Kilogram per Cubic Meter",
              "Kilogram per Cubic Meter"},
             1},
    UnitItem{
        {"FromOzPerCuFt", "From Ounce per Cubic Foot", "Ounce per Cubic Foot",
         "Ounce per Cubic Foot"},
        {"ToOzPerCuFt", "To Ounce per Cubic Foot", "Ounce per Cubic Foot", "Ounce per Cubic Foot"},
        kOunce / kCubicFoot},
    UnitItem{
        {"FromOzPerCuIn", "From Ounce per Cubic Inch", "Ounce per Cubic Inch",
         "Ounce per Cubic Inch"},
        {"ToOzPerCuIn", "To Ounce per Cubic Inch", "Ounce per Cubic Inch", "Ounce Per Cubic Inch"},
        kOunce / kCubicInch},
    UnitItem{{"FromOzPerCuYd", "From Ounce per Cubic Yard", "Ounce per Cubic Yard",
              "Ounce per Cubic Yard"},
             {"ToOzPerCuYd", "To Ounce per Cubic Yard  ", "Ounce per Cubic Yard",
              "Ounce per Cubic Yard"},
             kOunce / kCubicYard},
    UnitItem{{"FromOzPerGal", "From Ounce per Gallon", "Ounce per Gallon", "Ounce per Gallon"},
             {"ToOzPerGal", "To Ounce per Gallon", "Ounce per Gallon", "Ounce per Gallon"},
             kOunce / kGallon},
    UnitItem{
        {"FromlbPerCuFt", "From Pound per Cubic Foot", "Pound per Cubic Foot",
         "Pound per Cubic Foot"},
        {"ToLbPerCuFt", "To Pound per Cubic Foot", "Pound per Cubic Foot", "Pound per Cubic Foot"},
        kPound / kCubicFoot},
    UnitItem{
        {"FromLbPerCuIn", "From Pound per Cubic Inch", "Pound per Cubic Inch",
         "Pound per Cubic Inch"},
        {"ToLbPerCuIn", "To Pound per Cubic Inch", "Pound per Cubic Inch", "Pound per Cubic Inch"},
        kPound / kCubicInch},
    UnitItem{
        {"FromLbPerCuYd", "From Pound per Cubic Yard", "Pound per Cubic Yard",
         "Pound per Cubic Yard"},
        {"ToLbPerCuYd", "To Pound per Cubic Yard", "Pound per Cubic Yard", "Pound per Cubic Yard"},
        kPound / kCubicYard},
    UnitItem{{"FromLbPerGal", "From Pound per Gallon", "Pound per Gallon", "Pound per Gallon"},
             {"ToLbPerGal", "To Pound per Gallon", "Pound per Gallon", "Pound per Gallon"},
             kPound / kGallon},
    UnitItem{{"FromTonLPerCuFt", "From Ton (Long) per Cubic Foot", "Ton (Long) per Cubic Foot",
              "Ton (Long) per Cubic Foot"},
             {"ToTonLPerCuFt", "To Ton (Long) per Cubic Foot  ", "Ton (Long) per Cubic Foot",
              "Ton (Long) per Cubic Foot"},
             kLongTon / kCubicFoot},
    UnitItem{{"FromTonLPerCuIn", "From Ton (Long) per Cubic Inch", "Ton (Long) per Cubic Inch",
              "Ton (Long) per Cubic Inch"},
             {"ToTonLPerCuIn", "To Ton (Long) per Cubic Inch  ", "Ton (Long) per Cubic Inch",
              "Ton (Long) per Cubic Inch"},
             kLongTon / kCubicInch},
    UnitItem{{"FromTonLPerCuYd", "From Ton (Long) per Cubic Yard", "Ton (Long) per Cubic Yard",
              "Ton (Long) per Cubic Yard"},
             {"ToTonLPerCuYd", "To Ton (Long) per Cubic Yard", "Ton (Long) per Cubic Yard",
              "Ton (Long) per Cubic Yard"},
             kLongTon / kCubicYard},
    UnitItem{{"FromTonSPerCuFt", "From Ton (Short) per Cubic Foot", "Ton (Short) per Cubic Foot",
              "Ton (Short) per Cubic Foot"},
             {"ToTonSPerCuFt", "To Ton (Short) per Cubic Foot  ", "Ton (Short) per Cubic Foot",
              "Ton (Short) per Cubic Foot"},
             kShortTon / kCubicFoot},
    UnitItem{{"FromTonSPerCuIn", "From Ton (Short) per Cubic Inch", "Ton (Short) per Cubic Inch",
              "Ton (Short) per Cubic Inch"},
             {"ToTonSPerCuIn", "To Ton (Short) per Cubic Inch  ", "Ton (Short) per Cubic Inch",
              "Ton (Short) per Cubic Inch"},
             kShortTon / kCubicInch},
    UnitItem{{"FromTonSPerCuYd", "From Ton (Short) per Cubic Yard", "Ton (Short) per Cubic Yard",
              "Ton (Short) per Cubic Yard"},
             {"ToTonSPerCuYd", "To Ton (Short) per Cubic Yard", "Ton (Short) per Cubic Yard",
              "Ton (Short) per Cubic Yard"},
             kShortTon / kCubicYard},
};

// Lists the Source and Target entries in the same order as kDensityUnits, unlike the area menus,
// which reorder the Target list. The top caption "&Mass " has a trailing blank, while its fourth
// string reads Mass Density. Entries spell each key exactly as the unit table does, including the
// lower-case FromlbPerCuFt beside ToLbPerCuFt.
constexpr std::array kDensityMenus{
    submenu(1, "mnuDensity", "&Mass ", "Mass Density"),
    submenu(2, "mnuSourceDen", "&Source", "Source"),
    unitEntry(3, "FromCgPerCliter"),
    unitEntry(3, "FromCgPerLiter"),
    unitEntry(3, "FromGramPerCLiter"),
    unitEntry(3, "FromGramPerCuCm"),
    unitEntry(3, "FromGramPerCuKm"),
    unitEntry(3, "FromGramPerCuMeter"),
    unitEntry(3, "FromGramPerLiter"),
    unitEntry(3, "FromKgPerCuCm"),
    unitEntry(3, "FromKgPerCuKm"),
    unitEntry(3, "FromKgPerCuMeter"),
    unitEntry(3, "FromOzPerCuFt"),
    unitEntry(3, "FromOzPerCuIn"),
    unitEntry(3, "FromOzPerCuYd"),
    unitEntry(3, "FromOzPerGal"),
    unitEntry(3, "FromlbPerCuFt"),
    unitEntry(3, "FromLbPerCuIn"),
    unitEntry(3, "FromLbPerCuYd"),
    unitEntry(3, "FromLbPerGal"),
    unitEntry(3, "FromTonLPerCuFt"),
    unitEntry(3, "FromTonLPerCuIn"),
    unitEntry(3, "FromTonLPerCuYd"),
    unitEntry(3, "FromTonSPerCuFt"),
    unitEntry(3, "FromTonSPerCuIn"),
    unitEntry(3, "FromTonSPerCuYd"),
    separator(2, "mnuCutt"),
    submenu(2, "mnuTargetDen", "&Target", "Target"),
    unitEntry(3, "ToCgPerCliter"),
    unitEntry(3, "ToCgPerLiter"),
    unitEntry(3, "ToGramPerCLiter"),
    unitEntry(3, "ToGramPerCuCm"),
    unitEntry(3, "ToGramPerCuKm"),
    unitEntry(3, "ToGramPerCuMeter"),
    unitEntry(3, "ToGramPerLiter"),
    unitEntry(3, "ToKgPerCuCm"),
    unitEntry(3, "ToKgPerCuKm"),
    unitEntry(3, "ToKgPerCuMeter"),
    unitEntry(3, "ToOzPerCuFt"),
    unitEntry(3, "ToOzPerCuIn"),
    unitEntry(3, "ToOzPerCuYd"),
    unitEntry(3, "ToOzPerGal"),
    unitEntry(3, "ToLbPerCuFt"),
    unitEntry(3, "ToLbPerCuIn"),
    unitEntry(3, "ToLbPerCuYd"),
    unitEntry(3, "ToLbPerGal"),
    unitEntry(3, "ToTonLPerCuFt"),
    unitEntry(3, "ToTonLPerCuIn"),
    unitEntry(3, "ToTonLPerCuYd"),
    unitEntry(3, "ToTonSPerCuFt"),
    unitEntry(3, "ToTonSPerCuIn"),
    unitEntry(3, "ToTonSPerCuYd"),
};

// Same shape as the area table: empty pairs, display divisor 100, factorDigits 15, but its own
// slot, kDensityResult. Metric sizes follow from grams and litres. For example, a gram per cubic
// kilometre is 0.001 kg over 1e9 cubic metres, or 1e-12. A centigram per centilitre is 1e-5 kg
// over 1e-5 cubic metres, which equals one kilogram per cubic metre.
constexpr FamilyTable kDensity{.name = "mass density",
                               .units = kDensityUnits,
                               .pairs = {},
                               .resultSlot = kDensityResult,
                               .displayDivisor = 100,
                               .factorDigits = 15};

} // namespace

// Returns the constexpr table by reference. Its static storage lets callers hold the reference for
// the whole run.
const FamilyTable& densityFamily() {
    return kDensity;
}
// Returns a non-owning span over all 52 entries of kDensityMenus: the Mass and Source submenus, 24
// From entries, the separator mnuCutt, the Target submenu and 24 To entries.
std::span<const MenuEntry> densityMenus() {
    return kDensityMenus;
}

} // namespace vc::square_window
