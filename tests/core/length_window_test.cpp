// The angle, energy and length families of frmLength, converted through the core.

#include "families/category_tables.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

using testing::kOverflow;
using Case = testing::ConversionCase;
using Factor = testing::FactorCase;

// Rows have the same shape as in the electric window. "1.2.3" converts as 1.2, giving 1.2 times
// 1.609344 = 1.931213, and "-0" shows as " 0" with no sign.
class LengthWindowConversionTest : public testing::WindowConversionTest {};

// One body serves the Length, Energy and Angle suites, all against the length window table.
TEST_P(LengthWindowConversionTest, ShowsTheExpectedText) {
    expectShown(lengthWindowTable());
}

// Shown results here overflow near 3.4028E+36, a hundredth of the single limit. 359.68628 light
// years give 3.402824E+36 attometers, while 359.6863 overflow. Into femtometers the same bound
// allows 359686 but not 359687. An input too small to show, 1E-14 attometers into light years,
// shows " 0".
INSTANTIATE_TEST_SUITE_P(
    Length, LengthWindowConversionTest,
    ::testing::Values(
        Case{"FromMiles", "1", "ToKilometers", " 1.609344"},
        Case{"FromMiles", "-1", "ToKilometers", "-1.609344"},
        Case{"FromMiles", "-3", "ToKilometers", "-4.828032"},
        Case{"FromMiles", "1.2.3", "ToKilometers", " 1.931213"},
        Case{"FromMiles", "", "ToKilometers", " 0"}, Case{"FromMiles", "-0", "ToKilometers", " 0"},
        Case{"FromChainE", "1", "ToCubits", " 66.66666"},
        Case{"FromKilometers", "1", "ToHands", " 9842.52"}, Case{"FromYards", "1", "ToHands", " 9"},
        Case{"FromYards", "1", "ToCubits", " 2"},
        Case{"FromYards", "1", "ToMicrometers", " 914400"},
        Case{"FromYards", "1", "ToNanometers", " 9.144E+08"},
        Case{"FromYards", "1", "ToMicroinches", " 3.6E+07"},
        Case{"FromYards", "1", "ToPicometers", " 9.144E+11"},
        Case{"FromYards", "1", "ToFemtometers", " 9.144E+14"},
        Case{"FromMillimeters", "1", "ToFemtometers", " 1E+12"},
        Case{"FromMeters", "1", "ToFemtometers", " 1E+15"},
        Case{"FromMarineLeague", "1", "ToMeters", " 5556"},
        Case{"FromMeters", "1", "ToMarineLeague", " 0.0001799856"},
        Case{"FromDecameters", "1", "ToCable", " 0.04556722"},
        Case{"FromDecimeters", "1", "ToCable", " 0.0004556722"},
        Case{"FromFeet", "1", "ToLinkE", " 1"}, Case{"FromLinkE", "1", "ToFeet", " 1"},
        Case{"FromAttometers", "1", "ToLightYears", " 1.057023E-34"},
        Case{"FromLightYears", "1", "ToAttometers", " 9.460532E+33"},
        Case{"FromLightYears", "359", "ToAttometers", " 3.396331E+36"},
        Case{"FromLightYears", "359.68628", "ToAttometers", " 3.402824E+36"},
        Case{"FromLightYears", "359.6863", "ToAttometers", kOverflow},
        Case{"FromLightYears", "360", "ToAttometers", kOverflow},
        Case{"FromLightYears", "359686", "ToFemtometers", " 3.402821E+36"},
        Case{"FromLightYears", "359687", "ToFemtometers", kOverflow},
        Case{"FromAttometers", ".00000000000001", "ToLightYears", " 0"}));

// 1 watthour is 3600 J. The quad pair brackets the same bound: 0.5 quad gives 3.292368E+36
// electronvolts, while 0.52 overflows.
INSTANTIATE_TEST_SUITE_P(
    Energy, LengthWindowConversionTest,
    ::testing::Values(
        Case{"FromWatthour", "1", "ToJoule", " 3600"},
        Case{"FromJoule", "123.456", "ToWattsecond", " 123.456"},
        Case{"FromBritishThermalUnitTherm", "1000", "ToBritishThermalUnitIntl", " 999.3309"},
        Case{"FromBritishThermalUnitIntl", "1000", "ToBritishThermalUnitTherm", " 1000.67"},
        Case{"FromCaloriesIntl", "1", "ToJoule", " 4.1868"},
        Case{"FromTonTNT", "1", "ToJoule", " 4.184E+09"},
        Case{"FromJoule", "-2", "ToErg", "-2E+07"},
        Case{"FromQuad", "0.5", "ToElectronvolt", " 3.292368E+36"},
        Case{"FromQuad", "0.52", "ToElectronvolt", kOverflow},
        Case{"FromElectronvolt", "1", "ToQuad", " 1.518663E-37"},
        Case{"FromKilocaloriesMean", "1", "ToCalorieMean", " 1000"}));

// Ratios within the angle family are not all round: a quadrant shows 89.99999 degrees and a degree
// 3599.999 seconds, while a revolution shows exactly 360 degrees.
INSTANTIATE_TEST_SUITE_P(Angle, LengthWindowConversionTest,
                         ::testing::Values(Case{"FromRadians", "1", "ToDegrees", " 57.29578"},
                                           Case{"FromRadians", "1", "ToGrades", " 63.66198"},
                                           Case{"FromRadians", "1", "ToMils", " 1018.6"},
                                           Case{"FromRevolutions", "1", "ToMils", " 6400.053"},
                                           Case{"FromRevolutions", "1", "ToGrades", " 400.0001"},
                                           Case{"FromRevolutions", "1", "ToDegrees", " 360"},
                                           Case{"FromRevolutions", "1", "ToSeconds", " 1296000"},
                                           Case{"FromQuadrants", "1", "ToGrades", " 100"},
                                           Case{"FromQuadrants", "1", "ToDegrees", " 89.99999"},
                                           Case{"FromQuadrants", "-1", "ToDegrees", "-89.99999"},
                                           Case{"FromDegrees", "1", "ToSeconds", " 3599.999"},
                                           Case{"FromDegrees", "1", "ToMinutes", " 60"}));

// Here the held factor is a hundred times the ratio the conversions show: 160.9344 for miles into
// kilometers against 1.609344 above, and 5729.57795130823 for radians into degrees against
// 57.29578.
class LengthWindowFactorTest : public testing::WindowFactorTest {};

TEST_P(LengthWindowFactorTest, StoresTheFactorToFifteenDigits) {
    expectFactor(lengthWindowTable());
}

// The hundredfold factor lines up with the 3.4E+36 bound above: 9.4605315607986E+35 times
// 359.68628 stays just under 3.4028235E+38, while times 359.6863 it passes that limit.
INSTANTIATE_TEST_SUITE_P(
    Length, LengthWindowFactorTest,
    ::testing::Values(Factor{"FromMiles", "ToKilometers", 160.9344},
                      Factor{"FromLightYears", "ToAttometers", 9.4605315607986e35},
                      Factor{"FromAttometers", "ToLightYears", 1.05702305792592e-32},
                      Factor{"FromMiles", "ToHands", 1584000.0},
                      Factor{"FromRadians", "ToDegrees", 5729.57795130823}));

// Each ItemText gives the name, the caption, a third text and a fourth text. These rows keep the
// places where they differ, such as the caption "From Decimeter " with a trailing blank, and
// "Astronomical Units" against "Astronomical Unit".
TEST(LengthWindowTablesTest, KeepsPanelTextsApartFromCaptionsAndTags) {
    testing::expectItemTexts(
        lengthWindowTable(),
        {ItemText{"FromMiles", "From Mile (Statute)", "Mile (Statute)", "Mile"},
         ItemText{"ToCubits", "To Cubit (18\")", "Cubit (18\")", "Cubit"},
         ItemText{"FromDecimeters", "From Decimeter ", "Decimeter", "Decimeter"},
         ItemText{"ToAstronomicalUnits", "To Astronomical Unit", "Astronomical Units",
                  "Astronomical Unit"},
         ItemText{"ToCalorieNutrition", "To Calorie (Nutrition)", "Calorie (Nutritional)",
                  "Calorie (Nutrition)"},
         ItemText{"FromBritishThermalUnitIntl", "From British Thermal Unit (Int'l)",
                  "BTU (International)", "BTU (International)"}});
}

// The length menu carries its designer's names ("Lenght" included), Tags ending in a blank
// and a nested "&More Length Units" submenu on each side; the Target submenu orders its
// first seventeen units differently from the Source submenu.
TEST(LengthWindowTablesTest, LaysOutTheThreeFamilyMenus) {
    using testing::menuOutline;
    using testing::submenuUnitEntries;
    using Names = std::vector<std::string>;
    const WindowTable& window = lengthWindowTable();
    ASSERT_EQ(window.menuBar.size(), 3u);
    // The angle and energy menus each hold Source, a separator and Target, and their top captions
    // end in a blank before the bar.
    EXPECT_EQ(menuOutline(window.menuBar[0]),
              (Names{"1 mnuAngles &Angle |Angle Measure", "2 mnuSourceAngle &Source|Source",
                     "2 mnuY -|", "2 mnuTargetAngle &Target|Target"}));
    EXPECT_EQ(menuOutline(window.menuBar[1]),
              (Names{"1 mnuEnergyMeasure &Energy |Energy Measure",
                     "2 mnuSourceEnergyMeasure &Source|Source", "2 mnuZz -|",
                     "2 mnuTargetEnergyMeasure &Target|Target"}));
    // The length Source and Target submenus each nest a separator and a "More Length Units"
    // submenu at depth 3.
    EXPECT_EQ(menuOutline(window.menuBar[2]),
              (Names{"1 mnuLengthConversion &Length |Length Measure",
                     "2 FromSourceLengthConversion &Source|Source ", "3 mnuOp -|",
                     "3 mnuSMoreLength &More Length Units|", "2 EDE -|",
                     "2 mnuToSourceLenghtConversion &Target|Target ", "3 mnuUp -|",
                     "3 mnuTMoreLength &More Length Units|"}));

    const Names sources = submenuUnitEntries(window, "FromSourceLengthConversion");
    const Names targets = submenuUnitEntries(window, "mnuToSourceLenghtConversion");
    // Both sides list seventeen units before the nested submenu. Positions 4 to 6 and 10 to 12
    // hold the same units in another order.
    ASSERT_EQ(sources.size(), 17u);
    ASSERT_EQ(targets.size(), 17u);
    EXPECT_EQ(Names(sources.begin() + 4, sources.begin() + 7),
              (Names{"FromChainE", "FromChainS", "FromCentimeters"}));
    EXPECT_EQ(Names(targets.begin() + 4, targets.begin() + 7),
              (Names{"ToCentimeters", "ToChainE", "ToChainS"}));
    EXPECT_EQ(Names(sources.begin() + 10, sources.begin() + 13),
              (Names{"FromFathom", "FromFeet", "FromFemtometers"}));
    EXPECT_EQ(Names(targets.begin() + 10, targets.begin() + 13),
              (Names{"ToFeet", "ToFemtometers", "ToFathom"}));

    const Names moreSources = submenuUnitEntries(window, "mnuSMoreLength");
    const Names moreTargets = submenuUnitEntries(window, "mnuTMoreLength");
    ASSERT_EQ(moreSources.size(), 17u);
    ASSERT_EQ(moreTargets.size(), 17u);
    // substr(4) drops "From" and substr(2) drops "To", so this checks that the nested submenus
    // hold the same seventeen units in the same order.
    for (std::size_t place = 0; place < moreSources.size(); ++place)
        EXPECT_EQ(moreSources[place].substr(4), moreTargets[place].substr(2)) << place;
    EXPECT_EQ(moreSources.front(), "FromKilometers");
    EXPECT_EQ(moreSources.back(), "FromYards");
}

// The three families write one ResultValue: a target of a family with no ticked source
// shows whatever any of them stored last, and a ticked source of another family is unused.
TEST(LengthWindowTablesTest, ThreeFamiliesShareOneResult) {
    // All three families share one result.
    testing::WindowSession window(lengthWindowTable());
    ASSERT_EQ(window.tables().resultValueCount(), 1u);
    window.type("5");
    // No angle source is ticked and nothing has been stored, so " 0" shows.
    EXPECT_EQ(window.choose("ToDegrees"), " 0");
    window.choose("FromMiles");
    // Length and energy sources are now both ticked, one per family.
    EXPECT_EQ(window.choose("FromJoule"), "Joule");
    // 5 miles give 8.04672 km, which is stored in the single result.
    EXPECT_EQ(window.choose("ToKilometers"), " 8.04672");
    // The angle target has no source, so it shows the value stored last.
    EXPECT_EQ(window.choose("ToDegrees"), " 8.04672");
    // 5 J give 5E+07 erg, which replaces the stored length value.
    EXPECT_EQ(window.choose("ToErg"), " 5E+07");
    EXPECT_EQ(window.choose("ToRevolutions"), " 5E+07");
}

} // namespace
} // namespace vc
