/*
 * Defines frmLength's angle family: nine units sized in degrees, five source-target pairs whose
 * factors are given outright, and an order over the source items. A hand-written menu at levels 1
 * to 3 goes with them. All are gathered in one constant table that uses the window's shared result
 * and a display divisor of 100. angleFamily and angleMenus hand out the table and the menu, which
 * lengthWindowTable places among its families and its menu bar. The menu lists items in the same
 * order as the unit table.
 */
#include "length_families.h"

#include <array>
#include <string_view>

namespace vc::length_window {
namespace {

// Sizes in degrees, the family's own: a quadrant is 100 grades and a radian 1018.6 mils.
constexpr std::array kAngleUnits{
    UnitItem{{"FromCentigrades", "From Centigrade", "Centigrade", "Centigrade"},
             {"ToCentigrades", "To Centigrade", "Centigrade", "Centigrade"},
             0.00899999942791},
    UnitItem{{"FromDegrees", "From Degree", "Degree", "Degree"},
             {"ToDegrees", "To Degree", "Degree", "Degree"},
             1},
    UnitItem{{"FromGrades", "From Grade", "Grade", "Grade"},
             {"ToGrades", "To Grade", "Grade", "Grade"},
             0.899999942791},
    UnitItem{{"FromMils", "From Mil", "Mil", "Mil"},
             {"ToMils", "To Mil", "Mil", "Mil"},
             0.0562495462301},
    UnitItem{{"FromMinutes", "From Minute", "Minute", "Minute"},
             {"ToMinutes", "To Minute", "Minute", "Minute"},
             0.01666666857877},
    UnitItem{{"FromQuadrants", "From Quadrant", "Quadrant", "Quadrant"},
             {"ToQuadrants", "To Quadrant", "Quadrant", "Quadrant"},
             89.9999942791},
    UnitItem{{"FromRadians", "From Radian", "Radian", "Radian"},
             {"ToRadians", "To Radian", "Radian", "Radian"},
             57.29578779},
    UnitItem{{"FromRevolutions", "From Revolution", "Revolution", "Revolution"},
             {"ToRevolutions", "To Revolution", "Revolution", "Revolution"},
             360.0000363796},
    UnitItem{{"FromSeconds", "From Second", "Second", "Second"},
             {"ToSeconds", "To Second", "Second", "Second"},
             0.0002777778287424},
};

// The textbook ratios these pairs have always used in place of the sizes' ratio.
constexpr std::array kAnglePairs{
    ownFactor("FromRadians", "ToDegrees", 5729.57795130823),
    ownFactor("FromRadians", "ToGrades", 6366.1977236758),
    ownFactor("FromRadians", "ToQuadrants", 63.6619772367582),
    ownFactor("FromRadians", "ToRevolutions", 15.9154943091896),
    ownFactor("FromDegrees", "ToQuadrants", 1.11111111111111),
};

// Names each of the nine source items exactly once, in an order of its own rather than the
// table's. The table receives it as sourceChainOrder.
constexpr std::array<std::string_view, 9> kAngleChain{
    "FromRadians", "FromDegrees", "FromMinutes",     "FromSeconds",  "FromRevolutions",
    "FromMils",    "FromGrades",  "FromCentigrades", "FromQuadrants"};

// Unlike the menus topMenuOfFamily builds, these entries carry tags: Angle Measure on the top menu
// and Source and Target on its submenus. The top caption ends in a blank.
constexpr std::array kAngleMenus{
    submenu(1, "mnuAngles", "&Angle ", "Angle Measure"),
    submenu(2, "mnuSourceAngle", "&Source", "Source"),
    unitEntry(3, "FromCentigrades"),
    unitEntry(3, "FromDegrees"),
    unitEntry(3, "FromGrades"),
    unitEntry(3, "FromMils"),
    unitEntry(3, "FromMinutes"),
    unitEntry(3, "FromQuadrants"),
    unitEntry(3, "FromRadians"),
    unitEntry(3, "FromRevolutions"),
    unitEntry(3, "FromSeconds"),
    separator(2, "mnuY"),
    submenu(2, "mnuTargetAngle", "&Target", "Target"),
    unitEntry(3, "ToCentigrades"),
    unitEntry(3, "ToDegrees"),
    unitEntry(3, "ToGrades"),
    unitEntry(3, "ToMils"),
    unitEntry(3, "ToMinutes"),
    unitEntry(3, "ToQuadrants"),
    unitEntry(3, "ToRadians"),
    unitEntry(3, "ToRevolutions"),
    unitEntry(3, "ToSeconds"),
};

// Each pair factor above is 100 times its plain ratio, the same hundred given here as
// displayDivisor. For example, 57.2957795 degrees per radian is held as 5729.57795130823, and 1/90
// quadrant per degree as 1.11111111111111.
constexpr FamilyTable kAngle{.name = "angle",
                             .units = kAngleUnits,
                             .pairs = kAnglePairs,
                             .sourceChainOrder = kAngleChain,
                             .resultSlot = kSharedResult,
                             .displayDivisor = 100};

} // namespace

// Both functions return views of constants with static storage, valid for the program's life.
const FamilyTable& angleFamily() {
    return kAngle;
}
std::span<const MenuEntry> angleMenus() {
    return kAngleMenus;
}

} // namespace vc::length_window
