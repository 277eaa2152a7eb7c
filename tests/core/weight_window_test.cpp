// The weight and volume families of frmWeight, converted through the core.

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

// The parameter is a ConversionCase. expectShown, from WindowConversionTest, runs the case's input
// text from its source item to its target item in the window given. It then compares the result
// box text exactly, leading blank included.
class WeightWindowConversionTest : public testing::WindowConversionTest {};

// A positive or zero result starts with a blank, and a negative one has a minus sign in that
// place, as " 2.204623" and "-2.721554" below show.
TEST_P(WeightWindowConversionTest, ShowsTheExpectedText) {
    expectShown(weightWindowTable());
}

// The empty input shows " 0". Each pair of huge inputs (3349… against 3350… long tons, -34028…
// against -34029… metric tons) lies on either side of the point past which kOverflow is expected
// in place of digits.
INSTANTIATE_TEST_SUITE_P(
    Weight, WeightWindowConversionTest,
    ::testing::Values(
        Case{"FromKilograms", "1", "ToPounds", " 2.204623"},
        // The product 4535923.7 is stored as 4535923.5, so the last digit reads 3, not 4.
        Case{"FromCental", "1", "ToGrams", " 45359.23"},
        Case{"FromTonsL", "1", "ToGrams", " 1016047"},
        Case{"FromGrams", "1", "ToGrainsAW", " 15.43236"},
        Case{"FromGrams", "1", "ToGrainsA", " 15.43236"},
        Case{"FromGrams", "1", "ToGrainsTW", " 15.43236"},
        Case{"FromMetricTons", "1", "ToDramsA", " 564383.4"},
        Case{"FromDramsAW", "2.5", "ToGrainsAW", " 150"},
        Case{"FromOunceTW", "12", "ToPoundTW", " 1"},
        Case{"FromTons", "-3", "ToMetricTons", "-2.721554"},
        Case{"FromGrainsA", "5", "ToGrainsTW", " 5"},
        Case{"FromCental", "1", "ToHundredWeightA", " 1"}, Case{"FromPounds", "", "ToGrams", " 0"},
        Case{"FromTonsL", "1", "ToMilligrams", " 1.016047E+09"},
        Case{"FromMilligrams", "1", "ToTonsL", " 9.842065E-10"},
        Case{"FromTonsL", "3349000000000000000000000000", "ToMilligrams", " 3.402741E+36"},
        Case{"FromTonsL", "3350000000000000000000000000", "ToMilligrams", kOverflow},
        Case{"FromMetricTons", "-3402800000000000000000000000", "ToMilligrams", "-3.4028E+36"},
        Case{"FromMetricTons", "-3402900000000000000000000000", "ToMilligrams", kOverflow}));

// The volume cases use the same window table as the weight cases. 1e18 cubic miles overflows
// toward microliters and cubic millimeters but shows 4.168182E+33 milliliters, since a milliliter
// is a thousand microliters.
INSTANTIATE_TEST_SUITE_P(
    Volume, WeightWindowConversionTest,
    ::testing::Values(
        // 2831.6846592 is stored as 2831.6845703125: 28.31684, where the exact reads 28.31685.
        Case{"FromCubicFeet", "1", "ToLiters", " 28.31684"},
        Case{"FromBushels", "2.5", "ToPecks", " 10"},
        Case{"FromGallons", "-3", "ToLiters", "-13.21465"},
        Case{"FromBushels", "1", "ToCubicInches", " 2150.42"},
        Case{"FromCubicYards", "1", "ToBoardFoot", " 324"},
        Case{"FromDecaliters", "100", "ToCubicYards", " 1.307951"},
        // A cord is 1536 board feet, both ways.
        Case{"FromCord", "1", "ToBoardFoot", " 1536"},
        Case{"FromBoardFoot", "1536", "ToCord", " 1"},
        Case{"FromCubicInches", "1728", "ToCubicFeet", " 1"},
        Case{"FromMicroliters", "1", "ToCubicMiles", " 2.399128E-19"},
        Case{"FromLiters", "x", "ToDeciliters", " 0"},
        Case{"FromCubicMiles", "816380000000000000", "ToMicroliters", " 3.40282E+36"},
        Case{"FromCubicMiles", "816390000000000000", "ToMicroliters", kOverflow},
        Case{"FromCubicMiles", "1000000000000000000", "ToMicroliters", kOverflow},
        Case{"FromCubicMiles", "1000000000000000000", "ToCubicMillimeters", kOverflow},
        Case{"FromCubicMiles", "1000000000000000000", "ToMilliliters", " 4.168182E+33"}));

// expectFactor compares the held factor with EXPECT_EQ on doubles, so each value below must match
// to the last bit, with no tolerance.
class WeightWindowFactorTest : public testing::WindowFactorTest {};

TEST_P(WeightWindowFactorTest, HoldsTheFactorExactly) {
    expectFactor(weightWindowTable());
}

// Each held factor is 100 times the ratio the shown text gives. For example, 12 ounces (troy)
// shows " 1" pound, while FromOunceTW to ToPoundTW holds 8.33333333333333, that is 100/12.
// Likewise stone to pounds holds 1400 for 14.
INSTANTIATE_TEST_SUITE_P(Weight, WeightWindowFactorTest,
                         ::testing::Values(Factor{"FromPounds", "ToGrainsTW", 700000},
                                           Factor{"FromDramsAW", "ToGrainsA", 6000},
                                           Factor{"FromGrams", "ToGrainsAW", 1543.23583529414},
                                           Factor{"FromStone", "ToPounds", 1400},
                                           Factor{"FromDramsA", "ToPounds", 0.390625},
                                           Factor{"FromKilograms", "ToPounds", 220.462262184878},
                                           Factor{"FromOunceTW", "ToPoundTW", 8.33333333333333},
                                           Factor{"FromMetricTons", "ToDramsA", 56438339.1193287},
                                           Factor{"FromTonsL", "ToMilligrams", 101604690880},
                                           Factor{"FromMilligrams", "ToTonsL",
                                                  9.84206527611061e-8}));

// The cord converts to board feet by its size like every other pair.
INSTANTIATE_TEST_SUITE_P(
    Volume, WeightWindowFactorTest,
    ::testing::Values(Factor{"FromCord", "ToBoardFoot", 153600},
                      Factor{"FromBoardFoot", "ToCord", 0.0651041666666667},
                      Factor{"FromCubicFeet", "ToLiters", 2831.6846592},
                      Factor{"FromBushels", "ToCubicInches", 215042},
                      Factor{"FromCubicYards", "ToBoardFoot", 32400},
                      Factor{"FromDecaliters", "ToCubicYards", 1.30795061931439},
                      Factor{"FromCubicInches", "ToCubicFeet", 0.0578703703703704},
                      Factor{"FromCubicMiles", "ToCubicInches", 2.54358061056e16},
                      Factor{"FromCubicMiles", "ToMicroliters", 4.16818182544058e20},
                      Factor{"FromCubicMillimeters", "ToCubicMiles", 2.39912758578928e-17}));

// The bushel's source caption ends in a blank that its Tag and panel text do not carry.
TEST(WeightWindowTablesTest, KeepsOddNamesCaptionsAndPanelTexts) {
    // expectItemTexts builds the WindowTables, finds each item by name and compares its caption,
    // Tag and panel text. A name the lookup cannot find stops that item at ASSERT_NE.
    testing::expectItemTexts(
        weightWindowTable(),
        {ItemText{"FromBushels", "From Bushel ", "Bushel", "Bushel"},
         ItemText{"ToBushels", "To Bushel", "Bushel", "Bushel"},
         ItemText{"FromBoardFoot", "From Board Feet", "Board Feet", "Board Feet"},
         ItemText{"ToHundredWeightA", "To HundredWeight (Short)", "HundredWeight (Short)",
                  "HundredWeight (Short)"},
         ItemText{"FromPennyWeightTW", "From PennyWeight", "PennyWeight", "PennyWeight"},
         ItemText{"ToDramsAW", "To Dram (Apothecaries')", "Dram (Apothecaries')",
                  "Dram (Apothecaries')"},
         ItemText{"ToScruplesAW", "To Scruple", "Scruple", "Scruple"}});
}

// The weight menu is captioned "&Density" and its submenus' Tags end in a blank.
TEST(WeightWindowTablesTest, LaysOutBothFamilyMenus) {
    using testing::menuOutline;
    const WindowTable& window = weightWindowTable();
    // The weight tree comes first and the volume tree second. The ASSERT stops the test before
    // menuBar[1] would be read out of range.
    ASSERT_EQ(window.menuBar.size(), 2u);
    // menuOutline skips unit entries and writes "level name caption|tag". Here the Source submenu
    // is named From and the Target submenu mnuTO, and "2 mnuB -|" is a separator with an empty
    // Tag.
    EXPECT_EQ(
        menuOutline(window.menuBar[0]),
        (std::vector<std::string>{"1 mnuSWeightMass &Density|Dry Weight", "2 From &Source|Source ",
                                  "2 mnuB -|", "2 mnuTO &Target|Target "}));
    EXPECT_EQ(
        menuOutline(window.menuBar[1]),
        (std::vector<std::string>{"1 mnuSVolume &Volume|Volume", "2 mnuSourceVol &Source|Source",
                                  "2 mnuPep -|", "2 mnuTargetVol &Target|Target"}));
    // submenuUnitEntries counts only the unit entries one level below the named submenu. Each
    // weight submenu lists all 28 units and each volume submenu all 21.
    EXPECT_EQ(testing::submenuUnitEntries(window, "From").size(), 28u);
    EXPECT_EQ(testing::submenuUnitEntries(window, "mnuTO").size(), 28u);
    EXPECT_EQ(testing::submenuUnitEntries(window, "mnuSourceVol").size(), 21u);
    EXPECT_EQ(testing::submenuUnitEntries(window, "mnuTargetVol").size(), 21u);
}

// Both families store into one result: a target with no source of its family ticked shows
// what either family stored last, and a ticked source of the other family is no source
// for it.
TEST(WeightWindowTablesTest, WeightAndVolumeShareOneResult) {
    // With one ResultValue, the session has a single result slot, which both families' targets
    // read and write.
    ASSERT_EQ(weightWindowTable().resultValueCount, 1u);
    testing::WindowSession window(weightWindowTable());
    window.type("2.5");
    // No source is ticked yet, so the result box shows the stored result, which WindowSession
    // starts at 0.0f.
    EXPECT_EQ(window.choose("ToGrams"), " 0");
    EXPECT_EQ(window.choose("FromBushels"), "Bushel");
    // 2.5 bushels is 10 pecks, and this becomes the one stored result.
    EXPECT_EQ(window.choose("ToPecks"), " 10");
    // The ticked bushel belongs to the volume family, so it is no source for pounds. The weight
    // target shows the 10 that volume stored.
    EXPECT_EQ(window.choose("ToPounds"), " 10");
    EXPECT_EQ(window.choose("FromKilograms"), "Kilogram");
    // With kilograms ticked, 2.5 gives 2500 grams, which replaces the shared result.
    EXPECT_EQ(window.choose("ToGrams"), " 2500");
    // The volume family keeps its own selection, so the bushel tick still stands and pecks is
    // worked out again from 2.5.
    EXPECT_EQ(window.choose("ToPecks"), " 10");
    // 2.5 kilograms at 2.204623 pounds each gives 5.511557, now that weight has its own source.
    EXPECT_EQ(window.choose("ToPounds"), " 5.511557");
}

} // namespace
} // namespace vc
