/*
 * Describes the volume family of frmWeight: twenty-one units, each pairing a source and a target
 * menu item with its size in litres, and a menu that lists every unit twice. The family lists no
 * pairs, so its conversions rest on the sizes alone. It writes to the result it shares with the
 * weight family. The accessors return constants that live for the whole program.
 */
#include "weight_families.h"

#include <array>

namespace vc::weight_window {
namespace {

// Sizes in litres. A cord is 128 cubic feet, that is 1536 board feet, so the cord and the
// board foot convert by their sizes like every other pair.
constexpr std::array kVolumeUnits{
    UnitItem{{"FromBoardFoot", "From Board Feet", "Board Feet", "Board Feet"},
             {"ToBoardFoot", "To Board Feet", "Board Feet", "Board Feet"},
             2.359737216},
    UnitItem{{"FromBushels", "From Bushel ", "Bushel", "Bushel"},
             {"ToBushels", "To Bushel", "Bushel", "Bushel"},
             35.23907016688},
    UnitItem{{"FromCentiliters", "From Centiliter", "Centiliter", "Centiliter"},
             {"ToCentiliters", "To Centiliter", "Centiliter", "Centiliter"},
             0.01},
    UnitItem{{"FromCord", "From Cord", "Cord", "Cord"},
             {"ToCord", "To Cord", "Cord", "Cord"},
             3624.556363776},
    UnitItem{
        {"FromCubicCentimeters", "From Cubic Centimeter", "Cubic Centimeter", "Cubic Centimeter"},
        {"ToCubicCentimeters", "To Cubic Centimeter", "Cubic Centimeter", "Cubic Centimeter"},
        0.001},
    UnitItem{{"FromCubicFeet", "From Cubic Feet", "Cubic Feet", "Cubic Feet"},
             {"ToCubicFeet", "To Cubic Feet", "Cubic Feet", "Cubic Feet"},
             28.316846592},
    UnitItem{{"FromCubicInches", "From Cubic Inch", "Cubic Inch", "Cubic Inch"},
             {"ToCubicInches", "To Cubic Inch", "Cubic Inch", "Cubic Inch"},
             0.016387064},
    UnitItem{{"FromCubicMeters", "From Cubic Meter", "Cubic Meter", "Cubic Meter"},
             {"ToCubicMeters", "To Cubic Meter", "Cubic Meter", "Cubic Meter"},
             1000},
    UnitItem{{"FromCubicMiles", "From Cubic Mile", "Cubic Mile", "Cubic Mile"},
             {"ToCubicMiles", "To Cubic Mile", "Cubic Mile", "Cubic Mile"},
             4168181825440.579584},
    UnitItem{
        {"FromCubicMillimeters", "From Cubic Millimeter", "Cubic Millimeter", "Cubic Millimeter"},
        {"ToCubicMillimeters", "To Cubic Millimeter", "Cubic Millimeter", "Cubic Millimeter"},
        0.000001},
    UnitItem{{"FromCubicYards", "From Cubic Yard", "Cubic Yard", "Cubic Yard"},
             {"ToCubicYards", "To Cubic Yard", "Cubic Yard", "Cubic Yard"},
             764.554857984},
    UnitItem{{"FromDecaliters", "From Decaliter", "Decaliter", "Decaliter"},
             {"ToDecaliters", "To Decaliter", "Decaliter", "Decaliter"},
             10},
    UnitItem{{"FromDeciliters", "From Deciliter", "Deciliter", "Deciliter"},
             {"ToDeciliters", "To Deciliter", "Deciliter", "Deciliter"},
             0.1},
    UnitItem{{"FromGallons", "From Gallon (Dry)", "Gallon (Dry)", "Gallon (Dry)"},
             {"ToGallons", "To Gallon (Dry)", "Gallon (Dry)", "Gallon (Dry)"},
             4.40488377086},
    UnitItem{{"FromHectoliters", "From Hectoliter", "Hectoliter", "Hectoliter"},
             {"ToHectoliters", "To Hectoliter", "Hectoliter", "Hectoliter"},
             100},
    UnitItem{{"FromLiters", "From Liter", "Liter", "Liter"},
             {"ToLiters", "To Liter", "Liter", "Liter"},
             1},
    UnitItem{{"FromMicroliters", "From Microliter", "Microliter", "Microliter"},
             {"ToMicroliters", "To Microliter", "Microliter", "Microliter"},
             0.000001},
    UnitItem{{"FromMilliliters", "From Milliliter", "Milliliter", "Milliliter"},
             {"ToMilliliters", "To Milliliter", "Milliliter", "Milliliter"},
             0.001},
    UnitItem{{"FromPecks", "From Peck", "Peck", "Peck"},
             {"ToPecks", "To Peck", "Peck", "Peck"},
             8.80976754172},
    UnitItem{{"FromPints", "From Pint (Dry)", "Pint (Dry)", "Pint (Dry)"},
             {"ToPints", "To Pint (Dry)", "Pint (Dry)", "Pint (Dry)"},
             0.5506104713575},
    UnitItem{{"FromQuarts", "From Quart (Dry)", "Quart (Dry)", "Quart (Dry)"},
             {"ToQuarts", "To Quart (Dry)", "Quart (Dry)", "Quart (Dry)"},
             1.101220942715},
};

// A Source submenu with every From item comes first, then a separator and the Target submenu with
// every To item, each in the order of kVolumeUnits. Each unitEntry names an item by its first
// string, so this list and the units must change together.
constexpr std::array kVolumeMenus{
    submenu(1, "mnuSVolume", "&Volume", "Volume"),
    submenu(2, "mnuSourceVol", "&Source", "Source"),
    unitEntry(3, "FromBoardFoot"),
    unitEntry(3, "FromBushels"),
    unitEntry(3, "FromCentiliters"),
    unitEntry(3, "FromCord"),
    unitEntry(3, "FromCubicCentimeters"),
    unitEntry(3, "FromCubicFeet"),
    unitEntry(3, "FromCubicInches"),
    unitEntry(3, "FromCubicMeters"),
    unitEntry(3, "FromCubicMiles"),
    unitEntry(3, "FromCubicMillimeters"),
    unitEntry(3, "FromCubicYards"),
    unitEntry(3, "FromDecaliters"),
    unitEntry(3, "FromDeciliters"),
    unitEntry(3, "FromGallons"),
    unitEntry(3, "FromHectoliters"),
    unitEntry(3, "FromLiters"),
    unitEntry(3, "FromMicroliters"),
    unitEntry(3, "FromMilliliters"),
    unitEntry(3, "FromPecks"),
    unitEntry(3, "FromPints"),
    unitEntry(3, "FromQuarts"),
    separator(2, "mnuPep"),
    submenu(2, "mnuTargetVol", "&Target", "Target"),
    unitEntry(3, "ToBoardFoot"),
    unitEntry(3, "ToBushels"),
    unitEntry(3, "ToCentiliters"),
    unitEntry(3, "ToCord"),
    unitEntry(3, "ToCubicCentimeters"),
    unitEntry(3, "ToCubicFeet"),
    unitEntry(3, "ToCubicInches"),
    unitEntry(3, "ToCubicMeters"),
    unitEntry(3, "ToCubicMiles"),
    unitEntry(3, "ToCubicMillimeters"),
    unitEntry(3, "ToCubicYards"),
    unitEntry(3, "ToDecaliters"),
    unitEntry(3, "ToDeciliters"),
    unitEntry(3, "ToGallons"),
    unitEntry(3, "ToHectoliters"),
    unitEntry(3, "ToLiters"),
    unitEntry(3, "ToMicroliters"),
    unitEntry(3, "ToMilliliters"),
    unitEntry(3, "ToPecks"),
    unitEntry(3, "ToPints"),
    unitEntry(3, "ToQuarts"),
};

// The cubic sizes chain from the cubic inch of 0.016387064 L. 1728 of them give the cubic foot of
// 28.316846592, and 27 cubic feet give the cubic yard of 764.554857984. 144 cubic inches give the
// board foot of 2.359737216, and 128 cubic feet give the cord of 3624.556363776. The dry sizes
// chain from the gallon of 4.40488377086: a quarter is the quart, half a quart the pint, two
// gallons the peck and four pecks the bushel of 35.23907016688.
constexpr FamilyTable kVolume{.name = "volume",
                              .units = kVolumeUnits,
                              .pairs = {},
                              .resultSlot = kSharedResult,
                              .displayDivisor = 100,
                              .factorDigits = 15};

} // namespace

// Returns the constant table; the reference stays valid for the whole program.
const FamilyTable& volumeFamily() {
    return kVolume;
}
// The span views the constant array, so it stays valid after the call.
std::span<const MenuEntry> volumeMenus() {
    return kVolumeMenus;
}

} // namespace vc::weight_window
