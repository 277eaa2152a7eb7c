// The time and velocity families of frmTime_Vel, converted through the core.

#include "families/category_tables.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

using Case = testing::ConversionCase;
using Factor = testing::FactorCase;
using testing::kOverflow;

// An empty subclass that names the shared conversion fixture for this window; the Time and
// Velocity suites below instantiate it.
class TimeVelWindowConversionTest : public testing::WindowConversionTest {};

TEST_P(TimeVelWindowConversionTest, ShowsTheExpectedText) {
    expectShown(timeVelWindowTable());
}

// Time factors are 100 times the shown ratio, and the product before the division by 100 must fit
// a single. Millennium to picosecond shows 3.1536E+36 from 1E+14 but overflows at 2E+14 for either
// sign. Century to millennium has factor 10: 3.4E+37 centuries make a product of 3.4E+38, which
// fits, while 3.41E+37 makes 3.41E+38 and overflows, although the typed value itself is within
// single range.
INSTANTIATE_TEST_SUITE_P(
    Time, TimeVelWindowConversionTest,
    ::testing::Values(
        Case{"FromHour", "1.5", "ToMinute", " 90"}, Case{"FromDaySid", "1", "ToHour", " 23.93447"},
        Case{"FromDaySid", "1", "ToSecond", " 86164.09"},
        // The sidereal hour is not a 24th of the sidereal day.
        Case{"FromHourSid", "24", "ToDaySid", " 0.9999998"},
        // The decade counts tropical years towards days and weeks, 365-day years otherwise.
        Case{"FromDecade", "1", "ToDay", " 3652.422"},
        Case{"FromDecade", "1", "ToWeek", " 521.7746"}, Case{"FromDecade", "1", "ToYear", " 10"},
        Case{"FromDecade", "1", "ToCentury", " 0.1"}, Case{"FromDecade", "1", "ToMonth", " 120"},
        Case{"FromYear", "25", "ToDecade", " 2.5"}, Case{"FromMonth", "1", "ToDay", " 30"},
        Case{"FromMonth", "1", "ToHour", " 720"},
        Case{"FromSecond", "100000000000", "ToMillennium", " 3.168876"},
        Case{"FromMinute", "100000000000", "ToMillennium", " 190.2587"},
        Case{"FromSecond", "-90", "ToMinute", "-1.5"}, Case{"FromSecond", "", "ToHour", " 0"},
        Case{"FromSecond", "abc", "ToHour", " 0"},
        Case{"FromMillennium", "100000000000000", "ToPicosecond", " 3.1536E+36"},
        Case{"FromMillennium", "200000000000000", "ToPicosecond", kOverflow},
        Case{"FromMillennium", "-200000000000000", "ToPicosecond", kOverflow},
        Case{"FromMillennium", "107000000000000000000000000", "ToSecond", " 3.374352E+36"},
        Case{"FromMillennium", "108000000000000000000000000", "ToSecond", kOverflow},
        Case{"FromCentury", "34000000000000000000000000000000000000", "ToMillennium", " 3.4E+36"},
        Case{"FromCentury", "34100000000000000000000000000000000000", "ToMillennium", kOverflow}));

// Miles per picosecond to millimeters per hour has factor 5.7936384e23. So 5.8E+14 makes a product
// near 3.36E+38, shown as 3.36031E+36, while 5.9E+14 passes the single maximum. At the small end,
// 4E-24 millimeters per hour leaves about 6.9E-46 after the division. That is under half of
// 1.401298E-45, so it rounds to 0, while 5E-24 leaves about 8.6E-46 and rounds up.
INSTANTIATE_TEST_SUITE_P(
    Velocity, TimeVelWindowConversionTest,
    ::testing::Values(
        Case{"FromKilometersPerHour", "100", "ToKnots", " 53.99568"},
        Case{"FromMachNumber", "1", "ToKilometersPerHour", " 1193.256"},
        Case{"FromMilesPerHour", "55", "ToMetersPerSecond", " 24.5872"},
        Case{"FromKilometersPerHour", "-10", "ToMetersPerSecond", "-2.777778"},
        Case{"FromYardsPerHour", "7", "ToInchesPerSecond", " 0.07"},
        Case{"FromInchesperSecond", "1", "ToYardsPerHour", " 100"},
        Case{"FromMillimetersPerHour", "1", "ToMetersPerNanosecond", " 2.777778E-16"},
        // Units of equal size show the input as single precision holds it.
        Case{"FromKilometersPerNanosecond", "123.4567", "ToMetersPerPicosecond", " 123.4567"},
        Case{"FromMetersPerPicosecond", "-0.5", "ToKilometersPerNanosecond", "-0.5"},
        Case{"FromKnots", "", "ToFeetPerSecond", " 0"},
        Case{"FromMilesPerPicosecond", "580000000000000", "ToMillimetersPerHour", " 3.36031E+36"},
        Case{"FromMilesPerPicosecond", "590000000000000", "ToMillimetersPerHour", kOverflow},
        Case{"FromMilesPerPicosecond", "5873000000000000", "ToCentimetersPerHour", " 3.402604E+36"},
        Case{"FromMilesPerPicosecond", "5874000000000000", "ToCentimetersPerHour", kOverflow},
        // The smallest factor: a tiny product is kept as a subnormal single, or shown as 0
        // once the division by 100 leaves nothing of it.
        Case{"FromMillimetersPerHour", "0.000000000000000000000004", "ToMilesPerPicosecond", " 0"},
        Case{"FromMillimetersPerHour", "0.000000000000000000000005", "ToMilesPerPicosecond",
             " 1.401298E-45"}));

// An empty subclass that names the shared factor fixture for this window's two factor suites.
class TimeVelWindowFactorTest : public testing::WindowFactorTest {};

// Each Factor holds a source item, a target item and the double expected for that pair, scaled by
// 100 like every factor in this window.
TEST_P(TimeVelWindowFactorTest, HoldsTheFactorExactly) {
    expectFactor(timeVelWindowTable());
}

// The decade is checked against several targets because its factors come from more than one year
// length. ToSecond and ToPicosecond share the digits 31556925975456, while ToMonth 12000 and
// ToYear 1000 follow from 120 months and 10 years. FromMonth to ToDay 3000 and to ToHour 72000 fix
// the month at 30 days.
INSTANTIATE_TEST_SUITE_P(
    Time, TimeVelWindowFactorTest,
    ::testing::Values(Factor{"FromDecade", "ToSecond", 31556925975.456},
                      Factor{"FromDecade", "ToPicosecond", 3.1556925975456e22},
                      Factor{"FromDecade", "ToMonth", 12000}, Factor{"FromDecade", "ToYear", 1000},
                      Factor{"FromDecade", "ToMillennium", 1},
                      Factor{"FromMicrosecond", "ToDecade", 3.16887646400593e-13},
                      Factor{"FromSecond", "ToMillennium", 3.16887646400593e-9},
                      Factor{"FromMillisecond", "ToMillennium", 3.16887646400593e-12},
                      Factor{"FromMinute", "ToMillennium", 1.90258751902588e-7},
                      Factor{"FromCentury", "ToDecade", 1000}, Factor{"FromYear", "ToDecade", 10},
                      Factor{"FromMonth", "ToDay", 3000}, Factor{"FromMonth", "ToHour", 72000}));

// Every target's factor from the largest unit, and the others the window is known by.
INSTANTIATE_TEST_SUITE_P(
    Velocity, TimeVelWindowFactorTest,
    ::testing::Values(
        Factor{"FromMilesPerPicosecond", "ToFeetPerSecond", 5.28e17},
        Factor{"FromMilesPerPicosecond", "ToInchesPerHour", 2.28096e22},
        Factor{"FromMilesPerPicosecond", "ToInchesPerMillisecond", 6.336e15},
        Factor{"FromMilesPerPicosecond", "ToInchesPerNanosecond", 6.336e9},
        Factor{"FromMilesPerPicosecond", "ToInchesPerSecond", 6.336e18},
        Factor{"FromMilesPerPicosecond", "ToKilometersPerHour", 5.7936384e17},
        Factor{"FromMilesPerPicosecond", "ToKilometersPerMillisecond", 1.609344e11},
        Factor{"FromMilesPerPicosecond", "ToKilometersPerSecond", 1.609344e14},
        Factor{"FromMilesPerPicosecond", "ToKnots", 3.12831447084233e17},
        Factor{"FromMilesPerPicosecond", "ToMachNumber", 4.85531889217402e14},
        Factor{"FromMilesPerPicosecond", "ToMetersPerHour", 5.7936384e20},
        Factor{"FromMilesPerPicosecond", "ToMetersPerMillisecond", 1.609344e14},
        Factor{"FromMilesPerPicosecond", "ToMetersPerNanosecond", 1.609344e8},
        Factor{"FromMilesPerPicosecond", "ToMetersPerSecond", 1.609344e17},
        Factor{"FromMilesPerPicosecond", "ToMilesPerHour", 3.6e17},
        Factor{"FromMilesPerPicosecond", "ToMillimetersPerHour", 5.7936384e23},
        Factor{"FromMilesPerPicosecond", "ToMillimetersPerMillisecond", 1.609344e17},
        Factor{"FromMilesPerPicosecond", "ToMillimetersPerNanosecond", 1.609344e11},
        Factor{"FromMilesPerPicosecond", "ToMillimetersPerPicosecond", 1.609344e8},
        Factor{"FromMilesPerPicosecond", "ToMillimetersPerSecond", 1.609344e20},
        Factor{"FromMilesPerPicosecond", "ToYardsPerHour", 6.336e20},
        Factor{"FromMilesPerPicosecond", "ToCentimetersPerHour", 5.7936384e22},
        Factor{"FromKilometersPerPicosecond", "ToCentimetersPerHour", 3.6e22},
        Factor{"FromMilesPerPicosecond", "ToFeetPerHour", 1.9008e21},
        Factor{"FromMilesPerPicosecond", "ToCentimetersPerSecond", 1.609344e19},
        Factor{"FromMilesPerPicosecond", "ToYardsPerSecond", 1.76e17},
        Factor{"FromKnots", "ToKilometersPerHour", 185.2},
        Factor{"FromMachNumber", "ToKilometersPerHour", 119325.6},
        Factor{"FromMachNumber", "ToKnots", 64430.6695464363},
        Factor{"FromKilometersPerHour", "ToMilesPerHour", 62.1371192237334},
        Factor{"FromKilometersPerHour", "ToKnots", 53.9956803455724},
        Factor{"FromMilesPerHour", "ToMetersPerSecond", 44.704},
        Factor{"FromMetersPerSecond", "ToMachNumber", 0.301695528872262},
        Factor{"FromYardsPerHour", "ToInchesPerSecond", 1},
        Factor{"FromMillimetersPerHour", "ToMetersPerNanosecond", 2.77777777777778e-14},
        Factor{"FromKnots", "ToFeetPerNanosecond", 1.6878098571012e-7},
        Factor{"FromMachNumber", "ToMilesPerSecond", 20.5959695378987},
        Factor{"FromMilesPerHour", "ToYardsPerSecond", 48.8888888888889},
        Factor{"FromMetersPerSecond", "ToFeetPerMillisecond", 0.328083989501312},
        Factor{"FromMillimetersPerHour", "ToMilesPerPicosecond", 1.72603108954815e-20},
        Factor{"FromKilometersPerNanosecond", "ToMetersPerPicosecond", 100}));

// Each entry is an item name followed by its caption, Tag and panel text. ToMetersPerNanosecond
// has a singular caption and Tag but a plural panel text, and FromMillimetersPerSecond a plural
// caption beside a singular Tag, so all three are checked apart.
TEST(TimeVelWindowTablesTest, KeepsOddNamesCaptionsAndPanelTexts) {
    testing::expectItemTexts(
        timeVelWindowTable(),
        {ItemText{"ToMetersPerNanosecond", "To Meter per Nanosecond", "Meter per Nanosecond",
                  "Meters per Nanosecond"},
         ItemText{"FromMillimetersPerSecond", "From Millimeters per Second",
                  "Millimeter per Second", "Millimeter per Second"},
         ItemText{"FromInchesperSecond", "From Inch per Second", "Inch per Second",
                  "Inch per Second"},
         ItemText{"ToMonth", "To Month (30 Days)", "Month (30 Days)", "Month (30 Days)"},
         ItemText{"FromSecondSid", "From Second (Sidereal)", "Second (Sidereal)",
                  "Second (Sidereal)"}});

    const WindowTables tables(timeVelWindowTable());
    // The lower-case p of the source item still pairs it with the inch per second.
    const auto source = tables.findItem("FromInchesperSecond");
    // Equal family and unit indexes mean the source and target convert as one unit.
    const auto target = tables.findItem("ToInchesPerSecond");
    ASSERT_TRUE(source && target);
    EXPECT_EQ(source->family, target->family);
    EXPECT_EQ(source->unit, target->unit);
    // Lookup is exact in case, so the spelling with a capital P finds nothing, even though the
    // target item uses it.
    EXPECT_FALSE(tables.findItem("FromInchesPerSecond"));
}

// The time menu has no Tag; each velocity submenu closes with a separator and a nested
// submenu, neither of them tagged.
TEST(TimeVelWindowTablesTest, HoldsTheTwoFamilyMenus) {
    const WindowTable& window = timeVelWindowTable();
    // ASSERT guards both indexes. In the outline, depth 3 marks entries inside a Source or Target
    // submenu, and a bar with nothing after it is an empty Tag.
    ASSERT_EQ(window.menuBar.size(), 2u);
    EXPECT_EQ(testing::menuOutline(window.menuBar[0]),
              (std::vector<std::string>{"1 mnuTime &Time|", "2 mnuSource &Source|Source",
                                        "2 mnuFu -|", "2 mnuTarget &Target|Target"}));
    EXPECT_EQ(
        testing::menuOutline(window.menuBar[1]),
        (std::vector<std::string>{"1 mnuVelocity &Velocity|Velocity", "2 mnuSSource &Source|Source",
                                  "3 mnuOp -|", "3 mnuSMoreVelocity &More Velocity Units|",
                                  "2 mnuSep -|", "2 mnuTTarget &Target|Target", "3 mnuUp -|",
                                  "3 mnuTMoreVelocity &More Velocity Units|"}));
}

TEST(TimeVelWindowTablesTest, MoreVelocitySubmenusOrderTheMetreUnitsApart) {
    // submenuUnitEntries lists the unit items of one named submenu, so the nested More Velocity
    // Units menus are counted apart from their parents.
    const auto sources = testing::submenuUnitEntries(timeVelWindowTable(), "mnuSMoreVelocity");
    const auto targets = testing::submenuUnitEntries(timeVelWindowTable(), "mnuTMoreVelocity");
    // Sizes are asserted before indices 3 and 4 are read. In the source submenu, meters per
    // picosecond comes before meters per nanosecond; in the target submenu it is the other way
    // round.
    ASSERT_EQ(sources.size(), 21u);
    ASSERT_EQ(targets.size(), 21u);
    EXPECT_EQ(sources[3], "FromMetersPerPicosecond");
    EXPECT_EQ(sources[4], "FromMetersPerNanosecond");
    EXPECT_EQ(targets[3], "ToMetersPerNanosecond");
    EXPECT_EQ(targets[4], "ToMetersPerPicosecond");
    EXPECT_EQ(testing::submenuUnitEntries(timeVelWindowTable(), "mnuSSource").size(), 21u);
    EXPECT_EQ(testing::submenuUnitEntries(timeVelWindowTable(), "mnuTTarget").size(), 21u);
}

// Time and velocity keep one result: a target of either family chosen with none of its own
// sources ticked shows what the other stored last, under its own panel text; a ticked
// source of the other family is no source for it.
TEST(TimeVelWindowTablesTest, TimeAndVelocityShareOneResult) {
    // One slot serves both families. With 2 typed, the knot target shows 0 before anything is
    // stored. Two hours then give 120 minutes, which becomes the shared result, so the knot
    // target, with no velocity source ticked, shows that 120.
    ASSERT_EQ(timeVelWindowTable().resultValueCount, 1u);
    testing::WindowSession window(timeVelWindowTable());
    window.type("2");
    EXPECT_EQ(window.choose("ToKnots"), " 0");
    EXPECT_EQ(window.choose("FromHour"), "Hour");
    EXPECT_EQ(window.choose("ToMinute"), " 120");
    EXPECT_EQ(window.choose("ToKnots"), " 120");
    EXPECT_EQ(window.choose("FromKnots"), "Knot");
    // Once the knot is ticked too, each family converts from its own source: 2 knots give 3.704
    // km/h, 2 hours give 0.0002281503 sidereal years, and 2 knots give 0.003104112 Mach.
    EXPECT_EQ(window.choose("ToKilometersPerHour"), " 3.704");
    EXPECT_EQ(window.choose("ToYearSid"), " 0.0002281503");
    EXPECT_EQ(window.choose("ToMachNumber"), " 0.003104112");
}

} // namespace
} // namespace vc
