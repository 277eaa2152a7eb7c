// The area and mass-density families of frmSquare, converted through the core.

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

// An empty subclass that gives the shared conversion fixture a name of its own, so this
// parameterized test and the Area and MassDensity suites below bind to this window alone.
class SquareWindowConversionTest : public testing::WindowConversionTest {};

// Runs once per Case from the suites below. Each Case gives the source item, the typed text, the
// target item and the exact text expected, which carries a leading blank when the result is not
// negative.
TEST_P(SquareWindowConversionTest, ShowsTheExpectedText) {
    // The whole window table is passed, so a Case may name items of either family.
    expectShown(squareWindowTable());
}

INSTANTIATE_TEST_SUITE_P(
    Area, SquareWindowConversionTest,
    ::testing::Values(
        Case{"FromAcres", "1", "ToSquareMeters", " 4046.856"},
        Case{"FromAcres", "-2", "ToSquareMeters", "-8093.713"},
        Case{"FromAcres", "", "ToSquareMeters", " 0"},
        // The single quotient 40468.566 rounds up where the exact 40468.564224 would not.
        Case{"FromAcres", "1000", "ToAres", " 40468.57"},
        Case{"FromSections", "25", "ToAres", " 647497.1"},
        Case{"FromSquareKilometers", "25", "ToAcres", " 6177.634"},
        Case{"FromSquareRods", "12.5", "ToSquarePerches", " 12.5"},
        Case{"FromSquareMiles", "7", "ToSections", " 7"},
        Case{"FromSquareInches", "1", "ToCircularMils", " 1273240"},
        Case{"FromCircularMils", "1", "ToSquareInches", " 7.853981E-07"},
        Case{"FromBarns", "1", "ToTownships", " 1.072506E-36"},
        // Only a target in barns leaves the single range for inputs of ordinary size.
        Case{"FromTownships", "3.6495", "ToBarns", " 3.402778E+36"},
        Case{"FromTownships", "3.6496", "ToBarns", kOverflow},
        Case{"FromTownships", "3.64954", "ToBarns", " 3.402816E+36"},
        Case{"FromTownships", "3.64955", "ToBarns", kOverflow},
        Case{"FromSections", "-131.383", "ToBarns", "-3.402804E+36"},
        Case{"FromSections", "-131.384", "ToBarns", kOverflow},
        Case{"FromSquareKilometers", "340.282", "ToBarns", " 3.40282E+36"},
        Case{"FromSquareKilometers", "340.283", "ToBarns", kOverflow},
        Case{"FromCircularMils", "671555000000000000", "ToBarns", " 3.402819E+36"},
        Case{"FromCircularMils", "671556000000000000", "ToBarns", kOverflow},
        Case{"FromTownships", "18492000000000000000", "ToCircularMils", " 3.402725E+36"},
        Case{"FromTownships", "18493000000000000000", "ToCircularMils", kOverflow}));

// Text that is not a number, like abc, converts as 0, as empty text does. Units of equal size
// still show the single rounding of the input: 8.322 centigram per centiliter comes back as
// 8.322001.
INSTANTIATE_TEST_SUITE_P(
    MassDensity, SquareWindowConversionTest,
    ::testing::Values(
        Case{"FromlbPerCuFt", "62.4", "ToKgPerCuMeter", " 999.5521"},
        Case{"FromlbPerCuFt", "-62.4", "ToKgPerCuMeter", "-999.5521"},
        // The quotient is rounded to single before it is written: 7.489151, not 7.489152.
        Case{"FromOzPerGal", "1", "ToGramPerLiter", " 7.489151"},
        Case{"FromGramPerCuCm", "1", "ToLbPerCuFt", " 62.42796"},
        Case{"FromLbPerGal", "8.34", "ToOzPerGal", " 133.44"},
        Case{"FromCgPerCliter", "123.456", "ToGramPerLiter", " 123.456"},
        Case{"FromCgPerCliter", "8.322", "ToGramPerLiter", " 8.322001"},
        Case{"FromOzPerCuIn", "1", "ToOzPerCuFt", " 1728"},
        Case{"FromTonLPerCuYd", "1", "ToTonSPerCuYd", " 1.12"},
        Case{"FromGramPerCuKm", "1000000", "ToKgPerCuKm", " 1000"},
        Case{"FromGramPerCuKm", "1", "ToTonLPerCuIn", " 1.612825E-20"},
        Case{"FromKgPerCuMeter", "abc", "ToGramPerCuCm", " 0"},
        Case{"FromTonLPerCuIn", "54881000000000000", "ToGramPerCuKm", " 3.402786E+36"},
        Case{"FromTonLPerCuIn", "54882000000000000", "ToGramPerCuKm", kOverflow},
        Case{"FromTonLPerCuIn", "-54882000000000000", "ToGramPerCuKm", kOverflow}));

// An empty subclass that binds the shared factor fixture to this window for the two factor suites
// below.
class SquareWindowFactorTest : public testing::WindowFactorTest {};

// Each Factor names a source item, a target item and the double stored for that pair. For example,
// FromAcres to ToSquareFeet is 4356000, which the division by 100 turns into 43560 per acre.
TEST_P(SquareWindowFactorTest, HoldsTheFactorExactly) {
    expectFactor(squareWindowTable());
}

// Square inch to circular mil and back multiply to 10000, each being 100 times its ratio:
// 127323954.473516 times 7.85398163397448e-5. Both are checked so that a rounded entry on either
// side fails.
INSTANTIATE_TEST_SUITE_P(
    Area, SquareWindowFactorTest,
    ::testing::Values(Factor{"FromAcres", "ToSquareMeters", 404685.64224},
                      Factor{"FromAcres", "ToSquareFeet", 4356000},
                      Factor{"FromSquarePerches", "ToSquareRods", 100},
                      Factor{"FromAcres", "ToTownships", 0.00434027777777778},
                      Factor{"FromSquareInches", "ToCircularMils", 127323954.473516},
                      Factor{"FromCircularMils", "ToSquareInches", 7.85398163397448e-5},
                      Factor{"FromTownships", "ToBarns", 9.3239571972096e37}));

// The customary densities follow from the pound and the inch, not from rounded sizes.
INSTANTIATE_TEST_SUITE_P(
    MassDensity, SquareWindowFactorTest,
    ::testing::Values(Factor{"FromGramPerLiter", "ToCgPerCliter", 100},
                      Factor{"FromLbPerGal", "ToOzPerGal", 1600},
                      Factor{"FromOzPerCuIn", "ToOzPerCuFt", 172800},
                      Factor{"FromTonLPerCuYd", "ToTonSPerCuYd", 112},
                      Factor{"FromlbPerCuFt", "ToKgPerCuMeter", 1601.84633739601},
                      Factor{"FromOzPerGal", "ToGramPerLiter", 748.915170730604},
                      Factor{"FromTonLPerCuIn", "ToGramPerCuKm", 6.2002986550855e21},
                      Factor{"FromGramPerCuKm", "ToTonLPerCuIn", 1.61282553571802e-18}));

// Two blanks end eleven density target captions; one panel text spells "Per"; the pound
// per cubic foot is "lb" in its source name and "Lb" in its target name.
TEST(SquareWindowTablesTest, KeepsOddNamesCaptionsAndPanelTexts) {
    // Each entry gives an item name followed by its caption, Tag and panel text. Trailing blanks
    // in the captions are part of the expected strings.
    testing::expectItemTexts(
        squareWindowTable(),
        {ItemText{"FromSquareFeet", "From Square Feet", "Square Feet", "Square Feet"},
         ItemText{"FromlbPerCuFt", "From Pound per Cubic Foot", "Pound per Cubic Foot",
                  "Pound per Cubic Foot"},
         ItemText{"ToLbPerCuFt", "To Pound per Cubic Foot", "Pound per Cubic Foot",
                  "Pound per Cubic Foot"},
         ItemText{"ToOzPerCuIn", "To Ounce per Cubic Inch", "Ounce per Cubic Inch",
                  "Ounce Per Cubic Inch"},
         ItemText{"FromOzPerCuIn", "From Ounce per Cubic Inch", "Ounce per Cubic Inch",
                  "Ounce per Cubic Inch"},
         ItemText{"ToCgPerCliter", "To Centigram per Centiliter  ", "Centigram per Centiliter",
                  "Centigram per Centiliter"},
         ItemText{"ToGramPerCLiter", "To Gram per Centiliter  ", "Gram per Centiliter",
                  "Gram per Centiliter"},
         ItemText{"ToGramPerCuCm", "To Gram per Cubic Centimeter", "Gram per Cubic Centimeter",
                  "Gram per Cubic Centimeter"},
         ItemText{"ToTonSPerCuIn", "To Ton (Short) per Cubic Inch  ", "Ton (Short) per Cubic Inch",
                  "Ton (Short) per Cubic Inch"}});
    // Item names are looked up as written, case included. The pound per cubic foot exists only as
    // FromlbPerCuFt and ToLbPerCuFt, so the swapped spellings find nothing.
    const WindowTables tables(squareWindowTable());
    EXPECT_FALSE(tables.findItem("FromLbPerCuFt"));
    EXPECT_FALSE(tables.findItem("TolbPerCuFt"));
}

TEST(SquareWindowTablesTest, LaysOutBothFamilyMenus) {
    using testing::menuOutline;
    const WindowTable& window = squareWindowTable();
    // ASSERT stops the test before menuBar[1] is read on a bar of another size. Each outline line
    // is the depth, the menu name, the caption, a bar and the Tag; a separator has caption - and
    // an empty Tag.
    ASSERT_EQ(window.menuBar.size(), 2u);
    EXPECT_EQ(menuOutline(window.menuBar[0]),
              (std::vector<std::string>{"1 mnuArea &Area|Area", "2 mnuSourceSq &Source|Source",
                                        "2 mnuA -|", "2 mnuTargetSq &Target|Target"}));
    EXPECT_EQ(menuOutline(window.menuBar[1]),
              (std::vector<std::string>{"1 mnuDensity &Mass |Mass Density",
                                        "2 mnuSourceDen &Source|Source", "2 mnuCutt -|",
                                        "2 mnuTargetDen &Target|Target"}));
    // Square Link stands ahead of Square Kilometer in the Source menu only.
    const auto sources = testing::submenuUnitEntries(window, "mnuSourceSq");
    const auto targets = testing::submenuUnitEntries(window, "mnuTargetSq");
    // Both sizes are asserted before indices 10 and 11 are read. The two submenus differ in order
    // at exactly these positions.
    ASSERT_EQ(sources.size(), 19u);
    ASSERT_EQ(targets.size(), 19u);
    EXPECT_EQ(sources[10], "FromSquareLinks");
    EXPECT_EQ(sources[11], "FromSquareKilometers");
    EXPECT_EQ(targets[10], "ToSquareKilometers");
    EXPECT_EQ(targets[11], "ToSquareLinks");
}

// Each family keeps a result of its own: a target with no source of its family ticked
// shows that family's last result, never the other family's, and a ticked source of the
// other family is no source for it.
TEST(SquareWindowTablesTest, AreaAndDensityKeepResultsApart) {
    // Two slots, one per family.
    ASSERT_EQ(squareWindowTable().resultValueCount, 2u);
    // choose returns the text the window shows after the item is picked: a panel text for a
    // source, a result for a target.
    testing::WindowSession window(squareWindowTable());
    window.type("8.34");
    // With 8.34 typed and no density source ticked, this shows 0. After the pound per gallon is
    // ticked, 8.34 of it gives 133.44 ounce per gallon. The area target then still shows 0, since
    // the ticked density source does not count for area.
    EXPECT_EQ(window.choose("ToGramPerCuCm"), " 0");
    EXPECT_EQ(window.choose("FromLbPerGal"), "Pound per Gallon");
    EXPECT_EQ(window.choose("ToOzPerGal"), " 133.44");
    EXPECT_EQ(window.choose("ToSquareMeters"), " 0");
    window.type("1");
    EXPECT_EQ(window.choose("FromAcres"), "Acre");
    EXPECT_EQ(window.choose("ToSquareMeters"), " 4046.856");
    // The density target recomputes from the newly typed 1 with its own source still ticked,
    // giving 16. So each family keeps its ticked source as well as its result, and the acre does
    // not disturb it.
    EXPECT_EQ(window.choose("ToOzPerGal"), " 16");
    EXPECT_EQ(window.choose("ToHectares"), " 0.4046856");
}

} // namespace
} // namespace vc
