/*
 * Provides the area family of the square window. It holds a table of nineteen units with sizes in
 * square metres. A flat menu list lays out an Area menu with Source and Target submenus, using
 * levels 1 to 3 for nesting. Each menu entry refers to a unit by its From or To key from the
 * table. The table is returned by reference and the menu list as a span, both over static storage.
 */
#include "square_families.h"

#include <array>
#include <numbers>

namespace vc::square_window {
namespace {

// A circular mil is a circle one thousandth of an inch across.
constexpr double kCircularMil = std::numbers::pi / 4 * 6.4516e-10;

// Sizes in square metres.
constexpr std::array kAreaUnits{
    UnitItem{{"FromAcres", "From Acre", "Acre", "Acre"},
             {"ToAcres", "To Acre", "Acre", "Acre"},
             4046.8564224},
    UnitItem{{"FromAres", "From Are", "Are", "Are"}, {"ToAres", "To Are", "Are", "Are"}, 100},
    UnitItem{
        {"FromBarns", "From Barn", "Barn", "Barn"}, {"ToBarns", "To Barn", "Barn", "Barn"}, 1e-28},
    UnitItem{{"FromCircularMils", "From Circular Mil", "Circular Mil", "Circular Mil"},
             {"ToCircularMils", "To Circular Mil", "Circular Mil", "Circular Mil"},
             kCircularMil},
    UnitItem{{"FromHectares", "From Hectare", "Hectare", "Hectare"},
             {"ToHectares", "To Hectare", "Hectare", "Hectare"},
             10000},
    UnitItem{{"FromSections", "From Section", "Section", "Section"},
             {"ToSections", "To Section", "Section", "Section"},
             2589988.110336},
    UnitItem{
        {"FromSquareCentimeters", "From Square Centimeter", "Square Centimeter",
         "Square Centimeter"},
        {"ToSquareCentimeters", "To Square Centimeter", "Square Centimeter", "Square Centimeter"},
        0.0001},
    UnitItem{{"FromSquareChains", "From Square Chain", "Square Chain", "Square Chain"},
             {"ToSquareChains", "To Square Chain", "Square Chain", "Square Chain"},
             404.68564224},
    UnitItem{{"FromSquareFeet", "From Square Feet", "Square Feet", "Square Feet"},
             {"ToSquareFeet", "To Square Feet", "Square Feet", "Square Feet"},
             0.09290304},
    UnitItem{{"FromSquareInches", "From Square Inch", "Square Inch", "Square Inch"},
             {"ToSquareInches", "To Square Inch", "Square Inch", "Square Inch"},
             0.00064516},
    UnitItem{{"FromSquareLinks", "From Square Link", "Square Link", "Square Link"},
             {"ToSquareLinks", "To Square Link", "Square Link", "Square Link"},
             0.040468564224},
    UnitItem{
        {"FromSquareKilometers", "From Square Kilometer", "Square Kilometer", "Square Kilometer"},
        {"ToSquareKilometers", "To Square Kilometer", "Square Kilometer", "Square Kilometer"},
        1000000},
    UnitItem{{"FromSquareMeters", "From Square Meter", "Square Meter", "Square Meter"},
             {"ToSquareMeters", "To Square Meter", "Square Meter", "Square Meter"},
             1},
    UnitItem{{"FromSquareMiles", "From Square Mile", "Square Mile", "Square Mile"},
             {"ToSquareMiles", "To Square Mile", "Square Mile", "Square Mile"},
             2589988.110336},
    UnitItem{{"FromSquarePerches", "From Square Perch", "Square Perch", "Square Perch"},
             {"ToSquarePerches", "To Square Perch", "Square Perch", "Square Perch"},
             25.29285264},
    UnitItem{{"FromSquarePoles", "From Square Pole", "Square Pole", "Square Pole"},
             {"ToSquarePoles", "To Square Pole", "Square Pole", "Square Pole"},
             25.29285264},
    UnitItem{{"FromSquareRods", "From Square Rod", "Square Rod", "Square Rod"},
             {"ToSquareRods", "To Square Rod", "Square Rod", "Square Rod"},
             25.29285264},
    UnitItem{{"FromSquareYards", "From Square Yard", "Square Yard", "Square Yard"},
             {"ToSquareYards", "To Square Yard", "Square Yard", "Square Yard"},
             0.83612736},
    UnitItem{{"FromTownships", "From Township", "Township", "Township"},
             {"ToTownships", "To Township", "Township", "Township"},
             93239571.972096},
};

// The Target menu lists Square Kilometer ahead of Square Link; the Source menu does not.
constexpr std::array kAreaMenus{
    submenu(1, "mnuArea", "&Area", "Area"),
    submenu(2, "mnuSourceSq", "&Source", "Source"),
    unitEntry(3, "FromAcres"),
    unitEntry(3, "FromAres"),
    unitEntry(3, "FromBarns"),
    unitEntry(3, "FromCircularMils"),
    unitEntry(3, "FromHectares"),
    unitEntry(3, "FromSections"),
    unitEntry(3, "FromSquareCentimeters"),
    unitEntry(3, "FromSquareChains"),
    unitEntry(3, "FromSquareFeet"),
    unitEntry(3, "FromSquareInches"),
    unitEntry(3, "FromSquareLinks"),
    unitEntry(3, "FromSquareKilometers"),
    unitEntry(3, "FromSquareMeters"),
    unitEntry(3, "FromSquareMiles"),
    unitEntry(3, "FromSquarePerches"),
    unitEntry(3, "FromSquarePoles"),
    unitEntry(3, "FromSquareRods"),
    unitEntry(3, "FromSquareYards"),
    unitEntry(3, "FromTownships"),
    separator(2, "mnuA"),
    submenu(2, "mnuTargetSq", "&Target", "Target"),
    unitEntry(3, "ToAcres"),
    unitEntry(3, "ToAres"),
    unitEntry(3, "ToBarns"),
    unitEntry(3, "ToCircularMils"),
    unitEntry(3, "ToHectares"),
    unitEntry(3, "ToSections"),
    unitEntry(3, "ToSquareCentimeters"),
    unitEntry(3, "ToSquareChains"),
    unitEntry(3, "ToSquareFeet"),
    unitEntry(3, "ToSquareInches"),
    unitEntry(3, "ToSquareKilometers"),
    unitEntry(3, "ToSquareLinks"),
    unitEntry(3, "ToSquareMeters"),
    unitEntry(3, "ToSquareMiles"),
    unitEntry(3, "ToSquarePerches"),
    unitEntry(3, "ToSquarePoles"),
    unitEntry(3, "ToSquareRods"),
    unitEntry(3, "ToSquareYards"),
    unitEntry(3, "ToTownships"),
};

// Sets every member explicitly: pairs left empty, a display divisor of 100 (the luminan families
// use 1) and factorDigits of 15. Derived sizes: a square chain is a tenth of an acre
// (404.68564224), and a square link is a ten-thousandth of a square chain (0.040468564224). Perch,
// pole and rod are each an acre over 160 (25.29285264), and a township is 36 sections (36 ×
// 2589988.110336 = 93239571.972096). The circular mil comes to pi / 4 × 6.4516e-10, about
// 5.0671e-10.
constexpr FamilyTable kArea{.name = "area",
                            .units = kAreaUnits,
                            .pairs = {},
                            .resultSlot = kAreaResult,
                            .displayDivisor = 100,
                            .factorDigits = 15};

} // namespace

// Returns the internal-linkage constexpr table by reference. Its static storage keeps the
// reference valid for the whole run.
const FamilyTable& areaFamily() {
    return kArea;
}
// Returns a span over all 42 menu entries: the Area and Source submenus, 19 From entries, a
// separator, the Target submenu and 19 To entries. The span owns nothing; the static kAreaMenus
// array keeps the entries alive.
std::span<const MenuEntry> areaMenus() {
    return kAreaMenus;
}

} // namespace vc::square_window
