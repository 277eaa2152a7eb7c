// The liquid-volume and power families of frmLiquid, converted through the core.

#include "families/category_tables.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace vc {
namespace {

using testing::FactorCase;
using testing::kOverflow;
using Case = testing::ConversionCase;

// Rows have the same shape, and the bounds sit near 3.4E+36 as in the length window: 3.4E+27
// kiloliters give 3.4E+36 microliters, while 3.5E+27 of either sign overflows.
class LiquidWindowConversionTest : public testing::WindowConversionTest {};

// One body serves the LiquidVolume and Power suites and the two power-ratio suites below.
TEST_P(LiquidWindowConversionTest, ShowsTheExpectedText) {
    expectShown(liquidWindowTable());
}

// Units of one size show ratio 1 both ways, such as 7 milliliters and 7 cubic centimeters, and 3
// teaspoons give exactly 1 tablespoon.
INSTANTIATE_TEST_SUITE_P(
    LiquidVolume, LiquidWindowConversionTest,
    ::testing::Values(
        Case{"FromGallons", "1", "ToLiters", " 3.785412"},
        // The single store and the single division lose the last digit of 28.31685.
        Case{"FromCubicFeet", "1", "ToLiters", " 28.31684"},
        Case{"FromBarrels", "1", "ToGallons", " 31.5"},
        Case{"FromMilliliters", "250", "ToCups", " 1.056688"},
        Case{"FromGallons", "-2", "ToLiters", "-7.570823"},
        Case{"FromMilliliters", "7", "ToCubicCentimeters", " 7"},
        Case{"FromCubicCentimeters", "7", "ToMilliliters", " 7"},
        Case{"FromLiters", "1.234567", "ToCubicDecimeters", " 1.234567"},
        Case{"FromCubicDecimeters", "1.234567", "ToLiters", " 1.234567"},
        Case{"FromKiloliters", "7", "ToCubicMeters", " 7"},
        Case{"FromCubicMeters", "7", "ToKiloliters", " 7"},
        Case{"FromMicroliters", "7", "ToCubicMillimeters", " 7"},
        Case{"FromCubicMillimeters", "7", "ToMicroliters", " 7"},
        Case{"FromCubicMeters", "1", "ToMicroliters", " 1E+09"},
        Case{"FromMicroliters", "1", "ToKiloliters", " 1E-09"},
        Case{"FromGills", "1", "ToMinims", " 1920"},
        Case{"FromTeaspoons", "3", "ToTablespoons", " 1"},
        Case{"FromMilliliters", "", "ToCups", " 0"},
        Case{"FromKiloliters", "3400000000000000000000000000", "ToMicroliters", " 3.4E+36"},
        Case{"FromKiloliters", "3500000000000000000000000000", "ToMicroliters", kOverflow},
        Case{"FromKiloliters", "-3500000000000000000000000000", "ToCubicMillimeters", kOverflow}));

INSTANTIATE_TEST_SUITE_P(
    Power, LiquidWindowConversionTest,
    ::testing::Values(
        Case{"FromKilowatt", "1", "ToWatt", " 1000"},
        Case{"FromMegawatt", "1", "ToWatt", " 1000000"}, Case{"FromHpB", "1", "ToWatt", " 9809.5"},
        Case{"FromTonR", "1", "ToWatt", " 3517"}, Case{"FromHpB", "1", "ToHpM", " 13.3372"},
        Case{"FromCalorieSecT", "1", "ToKilowatt", " 0.004184"},
        Case{"FromKilowatt", "-3", "ToHpM", "-4.078864"},
        // The single nearest to 0.00001, divided by 100 in single precision.
        Case{"FromErgSec", "1", "ToWatt", " 9.999999E-08"},
        Case{"FromErgSec", "12", "ToMegawatt", " 1.2E-12"},
        Case{"FromWatt", "2.5", "ToErgSec", " 2.5E+07"},
        Case{"FromMegawatt", "1", "ToErgSec", " 1E+13"},
        Case{"FromMegawatt", "300000000000000000000000", "ToErgSec", " 3E+36"},
        Case{"FromMegawatt", "350000000000000000000000", "ToErgSec", kOverflow},
        Case{"FromWatt", "2500", "ToHpE", " 3.351206"},
        Case{"FromHp550", "1", "ToBtuMinI", " 42.40722"},
        Case{"FromMegawatt", "1", "ToCalorieSecT", " 239005.7"},
        Case{"FromWatt", "5000", "ToKCT", " 1.195029"},
        // Foot pound force per second and per minute keep their sizes' ratio, not 60.
        Case{"FromFtPfSec", "1", "ToFtPfMin", " 59.99999"},
        Case{"FromWatt", "-373", "ToHpE", "-0.5"}, Case{"FromWatt", "1055.056", "ToBtuSecI", " 1"},
        Case{"FromHp550", "746", "ToHpE", " 745.7"},
        Case{"FromMegawatt", "1200000000000000000000000000", "ToFtPfHr", " 3.186268E+36"},
        Case{"FromMegawatt", "1300000000000000000000000000", "ToFtPfHr", kOverflow},
        Case{"FromMegawatt", "-1300000000000000000000000000", "ToFtPfHr", kOverflow},
        Case{"FromWatt", "", "ToHpE", " 0"}));

// Units of one kind that differ only in their time unit, shown through the core.
INSTANTIATE_TEST_SUITE_P(PowerTimeRatios, LiquidWindowConversionTest,
                         ::testing::Values(Case{"FromBtuHrT", "7200", "ToBtuSecT", " 2"},
                                           Case{"FromKCT", "1", "ToCalorieHrT", " 3600000"},
                                           Case{"FromBtuHrT", "30", "ToBtuMinT", " 0.5"},
                                           Case{"FromBtuSecI", "1", "ToBtuHrI", " 3600"},
                                           Case{"FromCalorieSecT", "4184", "ToKCT", " 4.184"}));

// Calorie per second into megawatt follows the sizes like every other pair: 4.184 W.
INSTANTIATE_TEST_SUITE_P(PowerCalorieIntoMegawatt, LiquidWindowConversionTest,
                         ::testing::Values(Case{"FromCalorieSecT", "1", "ToMegawatt", " 4.184E-06"},
                                           Case{"FromCalorieSecT", "1000", "ToMegawatt",
                                                " 0.004184"},
                                           Case{"FromKCT", "1", "ToMegawatt", " 0.004184"}));

// These factors are also a hundred times the shown ratio: 378.5411784 for gallons into liters
// against 3.785412 above, and 3150 for barrels into gallons against 31.5.
class LiquidWindowFactorTest : public testing::WindowFactorTest {};

// Each factor suite below runs through this one body against the liquid window table.
TEST_P(LiquidWindowFactorTest, HoldsTheFactorToFifteenDigits) {
    expectFactor(liquidWindowTable());
}

// Same-size pairs such as kiloliters and cubic meters hold 100, and kiloliters into microliters
// hold 1E+11, a hundred times 1E+09.
INSTANTIATE_TEST_SUITE_P(
    LiquidVolume, LiquidWindowFactorTest,
    ::testing::Values(FactorCase{"FromGallons", "ToLiters", 378.5411784},
                      FactorCase{"FromBarrels", "ToGallons", 3150},
                      FactorCase{"FromBarrels", "ToCubicFeet", 421.09375},
                      FactorCase{"FromGills", "ToMinims", 192000},
                      FactorCase{"FromCubicFeet", "ToCubicInches", 172800},
                      FactorCase{"FromKiloliters", "ToCubicMeters", 100},
                      FactorCase{"FromMicroliters", "ToKiloliters", 1e-7},
                      FactorCase{"FromCubicMillimeters", "ToCubicMeters", 1e-7},
                      FactorCase{"FromKiloliters", "ToMicroliters", 1e11},
                      FactorCase{"FromCubicMeters", "ToCubicMillimeters", 1e11}));

// A target takes either the held sizes or the rounder ones for every source: the boiler
// horsepower is 9809.50000047 W into megawatt but 9809.5 W into electric horsepower.
INSTANTIATE_TEST_SUITE_P(PowerSizes, LiquidWindowFactorTest,
                         ::testing::Values(FactorCase{"FromHpB", "ToMegawatt", 0.980950000047},
                                           FactorCase{"FromHpB", "ToHpE", 1314.94638069705},
                                           FactorCase{"FromWatt", "ToHpE", 0.134048257372654},
                                           FactorCase{"FromHp550", "ToFtPfSec", 55000},
                                           FactorCase{"FromMegawatt", "ToCalorieSecT",
                                                      23900573.6137667},
                                           FactorCase{"FromCalorieSecT", "ToMegawatt", 0.0004184}));

// All eighteen pairs within a kind that differs only in the time unit.
INSTANTIATE_TEST_SUITE_P(
    PowerTimeRatios, LiquidWindowFactorTest,
    ::testing::Values(FactorCase{"FromBtuMinT", "ToBtuHrT", 6000},
                      FactorCase{"FromBtuSecT", "ToBtuMinT", 6000},
                      FactorCase{"FromBtuSecT", "ToBtuHrT", 360000},
                      FactorCase{"FromBtuHrT", "ToBtuMinT", 1.66666666666667},
                      FactorCase{"FromBtuMinT", "ToBtuSecT", 1.66666666666667},
                      FactorCase{"FromBtuHrT", "ToBtuSecT", 0.0277777777777778},
                      FactorCase{"FromBtuMinI", "ToBtuHrI", 6000},
                      FactorCase{"FromBtuSecI", "ToBtuMinI", 6000},
                      FactorCase{"FromBtuSecI", "ToBtuHrI", 360000},
                      FactorCase{"FromBtuHrI", "ToBtuMinI", 1.66666666666667},
                      FactorCase{"FromBtuMinI", "ToBtuSecI", 1.66666666666667},
                      FactorCase{"FromBtuHrI", "ToBtuSecI", 0.0277777777777778},
                      FactorCase{"FromCalorieSecT", "ToCalorieHrT", 360000},
                      FactorCase{"FromKCT", "ToCalorieSecT", 100000},
                      FactorCase{"FromKCT", "ToCalorieHrT", 360000000},
                      FactorCase{"FromCalorieHrT", "ToCalorieSecT", 0.0277777777777778},
                      FactorCase{"FromCalorieSecT", "ToKCT", 0.1},
                      FactorCase{"FromCalorieHrT", "ToKCT", 2.77777777777778e-05}));

// Each row gives the name, the caption, a third text and a fourth text, all kept as they stand. In
// the KCT target, for example, the caption and third text read "Kilocalorie (Therm)", while the
// fourth text keeps "per Second".
TEST(LiquidWindowTablesTest, KeepsPanelTextsApartFromCaptionsAndTags) {
    testing::expectItemTexts(
        liquidWindowTable(),
        {{"FromBarrels", "From Barrel (US)", "Barrel (US)", "Barrel"},
         {"ToBarrels", "To Barrel (US)", "Barrel (US)", "Barrel"},
         {"FromBtuHrI", "From BTU per Hour (Int'l)", "BTU per Hour (Intermational)",
          "BTU per Hour (International)"},
         {"ToBtuHrI", "To BTU per Hour (Int'l)", "BTU per Hour (International)",
          "BTU per Hour (International)"},
         {"FromBtuSecT", "From BTU per Second (Therm)", "BTU per Second (Therm)",
          "BTU per Second (Therm)"},
         {"ToBtuSecT", "To BTU per Second (Therm)", "BTU per Second (Therm)",
          "BTU per Second (Thermal)"},
         {"FromKCT", "From Kilocalorie per Second (Therm)", "Kilocalorie per Second (Therm)",
          "Kilocalorie per Second (Therm)"},
         {"ToKCT", "To Kilocalorie (Therm)", "Kilocalorie (Therm)",
          "Kilocalorie per Second (Therm)"},
         {"FromFtPfMin", "From Foot Pound Force per Minute", "Ft Pound Force per Minute",
          "Ft Pound Force per Minute"},
         {"ToFtPfHr", "To Foot Pound Force per Hour", "Ft Pound Force per Hour",
          "Ft Pound Force per Hour"},
         {"FromTonR", "From Ton Refrigeration", "Ton Refrigeration", "Ton Refrigeration"},
         {"ToTonR", "To Ton Refrigeration", "Ton Refrigeration", "Ton Refrigerator"}});
}

TEST(LiquidWindowTablesTest, HoldsTheTwoFamilyMenus) {
    const WindowTable& window = liquidWindowTable();
    // The liquid submenus are named From and mnuTo, and their text after the bar ends in a blank;
    // the power submenus' text does not.
    ASSERT_EQ(window.menuBar.size(), 2u);
    EXPECT_EQ(
        testing::menuOutline(window.menuBar[0]),
        (std::vector<std::string>{"1 mnuLiquid &Liquid |Liquid Measure", "2 From &Source|Source ",
                                  "2 mnuA -|", "2 mnuTo &Target|Target "}));
    EXPECT_EQ(testing::menuOutline(window.menuBar[1]),
              (std::vector<std::string>{"1 mnuPowerMeasure &Power |Power Measure",
                                        "2 mnuSourcePower &Source|Source", "2 mnuYer -|",
                                        "2 mnuTargetPower &Target|Target"}));
}

TEST(LiquidWindowTablesTest, OnlyTheLiquidTargetMenuListsCubicInchBeforeCubicFeet) {
    const auto sources = testing::submenuUnitEntries(liquidWindowTable(), "From");
    const auto targets = testing::submenuUnitEntries(liquidWindowTable(), "mnuTo");
    // Both submenus list 25 units. Only places 4 and 5 are checked for the cubic feet and cubic
    // inch order, plus teaspoons at source place 23 and tablespoons at target place 24.
    ASSERT_EQ(sources.size(), 25u);
    ASSERT_EQ(targets.size(), 25u);
    EXPECT_EQ(sources[4], "FromCubicFeet");
    EXPECT_EQ(sources[5], "FromCubicInches");
    EXPECT_EQ(targets[4], "ToCubicInches");
    EXPECT_EQ(targets[5], "ToCubicFeet");
    EXPECT_EQ(sources[23], "FromTeaspoons");
    EXPECT_EQ(targets[24], "ToTablespoons");
}

// Each family stores into and shows its own result and keeps its own source selection.
TEST(LiquidWindowResultsTest, EachFamilyKeepsAResultOfItsOwn) {
    testing::WindowSession window(liquidWindowTable());
    // There are two results, one per family.
    ASSERT_EQ(window.tables().resultValueCount(), 2u);
    // Nothing has been stored and no source is ticked, so " 0" shows.
    EXPECT_EQ(window.choose("ToCups"), " 0");
    EXPECT_EQ(window.choose("FromLiters"), "Liter");
    window.type("2");
    // 2 liters give 2000 ml, stored in the liquid result.
    EXPECT_EQ(window.choose("ToMilliliters"), " 2000");
    // Power has its own result, still unset, and no ticked source.
    EXPECT_EQ(window.choose("ToHpE"), " 0");
    EXPECT_EQ(window.choose("FromKilowatt"), "Kilowatt");
    // 2 kW give 2000 W, stored in the power result.
    EXPECT_EQ(window.choose("ToWatt"), " 2000");
    // The liquid target converts again from its own source, FromLiters: 2 L are 20 deciliters.
    EXPECT_EQ(window.choose("ToDeciliters"), " 20");
    // 2000 W divided by 3517 W per ton of refrigeration gives 0.5686665.
    EXPECT_EQ(window.choose("ToTonR"), " 0.5686665");
    window.type("1");
    EXPECT_EQ(window.choose("FromCups"), "Cup");
    // 1 cup gives 14.4375 cubic inches.
    EXPECT_EQ(window.choose("ToCubicInches"), " 14.4375");
    // Power still converts from FromKilowatt: 1 kW is 1E+10 erg per second.
    EXPECT_EQ(window.choose("ToErgSec"), " 1E+10");
}

} // namespace
} // namespace vc
