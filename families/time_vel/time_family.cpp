/*
 * Describes the time family of frmTime_Vel: twenty units with their menu items and sizes in
 * seconds, twelve pairs that carry a factor of their own, and a menu listing every unit as a
 * source and again as a target. A listed pair uses the tropical year, so FromDecade to ToDay is
 * not the 315360000 / 86400 = 3650 days the sizes would give. The family writes to the result it
 * shares with the velocity family. The accessors return constants that live for the whole program.
 */
#include "time_vel_families.h"

#include <array>

namespace vc::time_vel_window {
namespace {

// Sizes in seconds. The year has 365 days, the month 30; decade, century and millennium
// are 10, 100 and 1000 such years. The sidereal units are separate values, each kept as
// the window has always held it rather than derived from another.
constexpr std::array kTimeUnits{
    UnitItem{{"FromCentury", "From Century", "Century", "Century"},
             {"ToCentury", "To Century", "Century", "Century"},
             3153600000},
    UnitItem{{"FromDay", "From Day", "Day", "Day"}, {"ToDay", "To Day", "Day", "Day"}, 86400},
    UnitItem{{"FromDaySid", "From Day (Sidereal)", "Day (Sidereal)", "Day (Sidereal)"},
             {"ToDaySid", "To Day (Sidereal)", "Day (Sidereal)", "Day (Sidereal)"},
             86164.09},
    UnitItem{{"FromDecade", "From Decade", "Decade", "Decade"},
             {"ToDecade", "To Decade", "Decade", "Decade"},
             315360000},
    UnitItem{
        {"FromHour", "From Hour", "Hour", "Hour"}, {"ToHour", "To Hour", "Hour", "Hour"}, 3600},
    UnitItem{{"FromHourSid", "From Hour (Sidereal)", "Hour (Sidereal)", "Hour (Sidereal)"},
             {"ToHourSid", "To Hour (Sidereal)", "Hour (Sidereal)", "Hour (Sidereal)"},
             3590.17},
    UnitItem{{"FromMicrosecond", "From Microsecond", "Microsecond", "Microsecond"},
             {"ToMicrosecond", "To Microsecond", "Microsecond", "Microsecond"},
             1e-6},
    UnitItem{{"FromMillennium", "From Millennium", "Millennium", "Millennium"},
             {"ToMillennium", "To Millennium", "Millennium", "Millennium"},
             31536000000},
    UnitItem{{"FromMillisecond", "From Millisecond", "Millisecond", "Millisecond"},
             {"ToMillisecond", "To Millisecond", "Millisecond", "Millisecond"},
             1e-3},
    UnitItem{{"FromMinute", "From Minute", "Minute", "Minute"},
             {"ToMinute", "To Minute", "Minute", "Minute"},
             60},
    UnitItem{{"FromMinuteSid", "From Minute (Sidereal)", "Minute (Sidereal)", "Minute (Sidereal)"},
             {"ToMinuteSid", "To Minute (Sidereal)", "Minute (Sidereal)", "Minute (Sidereal)"},
             59.83617},
    UnitItem{{"FromMonth", "From Month (30 Days)", "Month (30 Days)", "Month (30 Days)"},
             {"ToMonth", "To Month (30 Days)", "Month (30 Days)", "Month (30 Days)"},
             2592000},
    UnitItem{{"FromNanosecond", "From Nanosecond", "Nanosecond", "Nanosecond"},
             {"ToNanosecond", "To Nanosecond", "Nanosecond", "Nanosecond"},
             1e-9},
    UnitItem{{"FromPicosecond", "From Picosecond", "Picosecond", "Picosecond"},
             {"ToPicosecond", "To Picosecond", "Picosecond", "Picosecond"},
             1e-12},
    UnitItem{{"FromSecond", "From Second", "Second", "Second"},
             {"ToSecond", "To Second", "Second", "Second"},
             1},
    UnitItem{{"FromSecondSid", "From Second (Sidereal)", "Second (Sidereal)", "Second (Sidereal)"},
             {"ToSecondSid", "To Second (Sidereal)", "Second (Sidereal)", "Second (Sidereal)"},
             0.9972696005},
    UnitItem{{"FromShake", "From Shake", "Shake", "Shake"},
             {"ToShake", "To Shake", "Shake", "Shake"},
             1e-8},
    UnitItem{{"FromWeek", "From Week (7 Days)", "Week (7 Days)", "Week (7 Days)"},
             {"ToWeek", "To Week (7 Days)", "Week (7 Days)", "Week (7 Days)"},
             604800},
    UnitItem{{"FromYear", "From Year (365 Days)", "Year (365 Days)", "Year (365 Days)"},
             {"ToYear", "To Year (365 Days)", "Year (365 Days)", "Year (365 Days)"},
             31536000},
    UnitItem{{"FromYearSid", "From Year (Sidereal)", "Year (Sidereal)", "Year (Sidereal)"},
             {"ToYearSid", "To Year (Sidereal)", "Year (Sidereal)", "Year (Sidereal)"},
             31558150},
};

// These pairs count the decade and the millennium in tropical years of 365.24219879 days
// (and the decade as 120 months), not in the 365-day years of the sizes.
constexpr std::array kTimePairs{
    ownFactor("FromDecade", "ToDay", 365242.19879),
    ownFactor("FromDecade", "ToHour", 8765812.77096),
    ownFactor("FromDecade", "ToMinute", 525948766.2576),
    ownFactor("FromDecade", "ToSecond", 31556925975.456),
    ownFactor("FromDecade", "ToMillisecond", 31556925975456),
    ownFactor("FromDecade", "ToNanosecond", 3.1556925975456e19),
    ownFactor("FromDecade", "ToPicosecond", 3.1556925975456e22),
    ownFactor("FromDecade", "ToWeek", 52177.45697),
    ownFactor("FromMicrosecond", "ToDecade", 3.16887646400593e-13),
    ownFactor("FromSecond", "ToMillennium", 3.16887646400593e-9),
    ownFactor("FromMillisecond", "ToMillennium", 3.16887646400593e-12),
    ownFactor("FromDecade", "ToMonth", 12000),
};

// The Time title is the one submenu here given only three arguments. The Source and Target
// submenus hold the From and To items in the order of kTimeUnits, split by a separator, and every
// unitEntry must name an item of that table by its first string.
constexpr std::array kTimeMenus{
    submenu(1, "mnuTime", "&Time"),  submenu(2, "mnuSource", "&Source", "Source"),
    unitEntry(3, "FromCentury"),     unitEntry(3, "FromDay"),
    unitEntry(3, "FromDaySid"),      unitEntry(3, "FromDecade"),
    unitEntry(3, "FromHour"),        unitEntry(3, "FromHourSid"),
    unitEntry(3, "FromMicrosecond"), unitEntry(3, "FromMillennium"),
    unitEntry(3, "FromMillisecond"), unitEntry(3, "FromMinute"),
    unitEntry(3, "FromMinuteSid"),   unitEntry(3, "FromMonth"),
    unitEntry(3, "FromNanosecond"),  unitEntry(3, "FromPicosecond"),
    unitEntry(3, "FromSecond"),      unitEntry(3, "FromSecondSid"),
    unitEntry(3, "FromShake"),       unitEntry(3, "FromWeek"),
    unitEntry(3, "FromYear"),        unitEntry(3, "FromYearSid"),
    separator(2, "mnuFu"),           submenu(2, "mnuTarget", "&Target", "Target"),
    unitEntry(3, "ToCentury"),       unitEntry(3, "ToDay"),
    unitEntry(3, "ToDaySid"),        unitEntry(3, "ToDecade"),
    unitEntry(3, "ToHour"),          unitEntry(3, "ToHourSid"),
    unitEntry(3, "ToMicrosecond"),   unitEntry(3, "ToMillennium"),
    unitEntry(3, "ToMillisecond"),   unitEntry(3, "ToMinute"),
    unitEntry(3, "ToMinuteSid"),     unitEntry(3, "ToMonth"),
    unitEntry(3, "ToNanosecond"),    unitEntry(3, "ToPicosecond"),
    unitEntry(3, "ToSecond"),        unitEntry(3, "ToSecondSid"),
    unitEntry(3, "ToShake"),         unitEntry(3, "ToWeek"),
    unitEntry(3, "ToYear"),          unitEntry(3, "ToYearSid"),
};

// Every factor in kTimePairs is 100 times the plain ratio, the same 100 as displayDivisor. A
// tropical decade is 3652.4219879 days, so ToDay holds 365242.19879. Divided by 7 that gives the
// 52177.45697 of ToWeek. Times 86400 the decade is 315569259.75456 seconds, so ToSecond holds
// 31556925975.456 and FromMicrosecond to ToDecade holds 100 × 1e-6 / 315569259.75456, about
// 3.16887646400593e-13. The millennium is 100 such decades, so FromSecond to ToMillennium is 100 /
// 31556925975.456, about 3.16887646400593e-9.
constexpr FamilyTable kTime{.name = "time",
                            .units = kTimeUnits,
                            .pairs = kTimePairs,
                            .resultSlot = kSharedResult,
                            .displayDivisor = 100,
                            .factorDigits = 15};

} // namespace

// Returns the constant table; the reference stays valid for the whole program.
const FamilyTable& timeFamily() {
    return kTime;
}
std::span<const MenuEntry> timeMenus() {
    return kTimeMenus;
}

} // namespace vc::time_vel_window
