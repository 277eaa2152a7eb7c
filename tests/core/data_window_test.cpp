// The data size, data flow rate, frequency and sundry-units families of frmData,
// converted through the core.

#include "families/category_tables.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vc {
namespace {

using testing::ChoiceRun;
using testing::factorOf;
using testing::kOverflow;

using Case = testing::ConversionCase;

// Each Case names a source item, the typed input, a target item and the expected result box text,
// checked against dataWindowTable().
class DataWindowConversionTest : public testing::WindowConversionTest {};

TEST_P(DataWindowConversionTest, ShowsTheExpectedText) {
    expectShown(dataWindowTable());
}

// Texts have a leading space and seven significant digits, in E notation when large: 1 Tb to bytes
// is 2^40 = 1099511627776, shown " 1.099512E+12". The bounds are float limits. 3.868E25 ×
// 8796093022208 ≈ 3.4023E+38 still fits, while 3.869E25 passes 3.4028E+38 and overflows. 6.16E-33
// × 1.13686837721616e-13 ≈ 7.003E-46 is under half the smallest float and rounds to 0, while
// 6.17E-33 gives ≈ 7.015E-46 and rounds up to 1.401298E-45.
INSTANTIATE_TEST_SUITE_P(
    DataSizeAndFlowRate, DataWindowConversionTest,
    ::testing::Values(
        Case{"FromKb", "1", "ToBit", " 8192"}, Case{"FromKb", "2", "ToB", " 2048"},
        Case{"FromKb", "7", "ToKilobyte", " 7"}, Case{"FromChar", "3", "ToData", " 3"},
        Case{"FromTb", "1", "ToB", " 1.099512E+12"},
        Case{"FromMegabyte", "1", "ToNibble", " 2097152"}, Case{"FromBytes", "1", "ToBps", " 10"},
        Case{"FromBps", "1", "ToCps", " 0.1"}, Case{"FromBaud", "4", "ToBps", " 4"},
        Case{"FromCps", "4", "ToDataFlowRate", " 4"},
        // The byte into the gigabyte is held as a fifteen-digit decimal, a shade above 2^-30.
        Case{"FromB", "8589935104", "ToGb", " 8.000001"},
        Case{"FromTb", "3.868E25", "ToBit", " 3.402329E+38"},
        Case{"FromTerabyte", "3.869E25", "ToBit", kOverflow},
        Case{"FromTb", "1.548E26", "ToNibble", kOverflow},
        Case{"FromTerabyte", "3.094E26", "ToCharacter", " 3.401889E+38"},
        Case{"FromTb", "3.095E26", "ToByte", kOverflow},
        Case{"FromGigabyte", "3.961E28", "ToBit", " 3.402473E+38"},
        Case{"FromGb", "-3.962E28", "ToBit", kOverflow},
        Case{"FromKb", "3.41E38", "ToKilobyte", kOverflow},
        Case{"FromBit", "6.16E-33", "ToTb", " 0"},
        Case{"FromBit", "6.17E-33", "ToTerabyte", " 1.401298E-45"},
        Case{"FromDataFlowRate", "3.4028E37", "ToBaud", " 3.4028E+38"},
        Case{"FromBytes", "3.4029E37", "ToBps", kOverflow}));

// The stored result is a float: the float nearest 9192631770 is 9192631296, so seven digits show
// 9.192631E+09.
INSTANTIATE_TEST_SUITE_P(
    Frequency, DataWindowConversionTest,
    ::testing::Values(Case{"FromCesiumFrequency", "1", "ToHz", " 9.192631E+09"},
                      Case{"FromHz", "9192631770", "ToCesiumFrequency", " 1"},
                      Case{"FromHz", "1", "ToScFrequency", " 1.087828E-10"},
                      Case{"FromHz", "2.5", "ToHertz", " 2.5"},
                      Case{"FromPitch", "3", "To1s", " 3"}, Case{"From1s", "3", "ToActivity", " 3"},
                      Case{"FromCesiumFrequency", "6", "ToScFrequency", " 6"},
                      Case{"FromScFrequency", "3.7016E28", "ToRadioactivity", " 3.402745E+38"},
                      Case{"FromCesiumFrequency", "3.7017E28", "ToHz", kOverflow},
                      Case{"FromHertz", "3.128E48", "ToCesiumFrequency", " 3.402725E+38"},
                      Case{"FromHertz", "-3.129E48", "ToCesiumFrequency", kOverflow},
                      Case{"FromHz", "6.44E-36", "ToScFrequency", " 0"},
                      Case{"FromHz", "6.45E-36", "ToScFrequency", " 1.401298E-45"}));

// Googol factors are so large that plain inputs overflow, and non-numeric input such as "none"
// converts as 0. Going the other way at 4e-97, 1.75E51 gives 7.0E-46, which rounds to 0, and
// 1.76E51 gives 7.04E-46, the smallest float. The 51-digit input is about 1E51 and so also gives
// 0.
INSTANTIATE_TEST_SUITE_P(
    SundryUnits, DataWindowConversionTest,
    ::testing::Values(
        Case{"FromGreatGross", "1", "ToDozen", " 144"}, Case{"FromScotch", "3", "ToProof", " 258"},
        Case{"FromPi", "1", "ToKarat", " 75.39822"},
        Case{"FromDimensionlessUnit", "1", "ToKarat", " 24"},
        Case{"FromDry", "1", "ToCoolingDuty", " 1.163647"},
        Case{"FromUk", "1", "ToLengthToLength", " 1.000002"},
        Case{"FromUkCaliber", "1", "ToMassToMassConcentration", " 0.001"},
        Case{"FromPercent", "1.5", "ToPercente", " 1.5"},
        Case{"FromConcentrationMassToMass", "0.1", "ToConcentrationVolumeToVolume", " 0.1"},
        Case{"FromGoogol", "1", "ToCase", kOverflow},
        Case{"FromGoogol", "0.5", "ToBasisPoint", kOverflow},
        Case{"FromGoogol", "-3", "ToDimensionlessUnit", kOverflow},
        Case{"FromGoogol", "0", "ToBasisPoint", " 0"}, Case{"FromGoogol", "none", "ToCase", " 0"},
        Case{"FromGoogol", "1.36E-58", "ToCase", " 3.4E+38"},
        Case{"FromGoogol", "1.37E-58", "ToCase", kOverflow},
        Case{"FromGoogol", "3.4E-62", "ToLengthToLength", " 3.4E+38"},
        Case{"FromGoogol", "3.41E-62", "ToCoolingDuty", kOverflow},
        Case{"FromCase", "1.75E51", "ToGoogol", " 0"},
        Case{"FromCase", "1.76E51", "ToGoogol", " 1.401298E-45"},
        Case{"FromCase", "999999999999999999999999999999999999999999999999999", "ToGoogol", " 0"},
        Case{"FromBasisPoint", "7E58", "ToGoogol", " 0"},
        Case{"FromCase", "8.5E30", "ToBasisPoint", " 3.4E+38"},
        Case{"FromCase", "8.51E30", "ToBasisPoint", kOverflow},
        // Products beyond even the double range overflow like any other.
        Case{"FromGoogol", "1E300", "ToBasisPoint", kOverflow},
        Case{"FromGoogol", "-1E300", "ToBasisPoint", kOverflow},
        Case{"FromDozen", "1E400", "ToScore", kOverflow},
        Case{"FromCase", "1E400", "ToGoogol", kOverflow}));

// Factors are doubles to fifteen significant digits. Tb to bit is 2^43 exactly, bit to Tb is 2^-43
// ≈ 1.13686837721616e-13, byte to Gb is 2^-30, and pi to karat is 24π.
TEST(DataWindowTablesTest, HoldsPowersOfTwoAndTheCesiumFrequencyAsDoubles) {
    const WindowTable& window = dataWindowTable();
    EXPECT_EQ(factorOf(window, "FromTb", "ToBit"), 8796093022208.0);
    EXPECT_EQ(factorOf(window, "FromBit", "ToTerabyte"), 1.13686837721616e-13);
    EXPECT_EQ(factorOf(window, "FromB", "ToGb"), 9.31322574615479e-10);
    EXPECT_EQ(factorOf(window, "FromCesiumFrequency", "ToHz"), 9192631770.0);
    EXPECT_EQ(factorOf(window, "FromHz", "ToScFrequency"), 1.08782775707767e-10);
    EXPECT_EQ(factorOf(window, "FromGoogol", "ToBasisPoint"), 1e104);
    EXPECT_EQ(factorOf(window, "FromCase", "ToGoogol"), 4e-97);
    EXPECT_EQ(factorOf(window, "FromPi", "ToKarat"), 75.398223686155);
}

// The panel label need not be the caption without From or To: From % shows "%", and ToPercente's
// caption reads To Percent.
TEST(DataWindowTablesTest, KeepsPanelTextsThatDepartFromTheCaptions) {
    testing::expectItemTexts(
        dataWindowTable(),
        {{"FromPercent", "From %", "", "%"},
         {"ToPercente", "To Percent", "", "Percent"},
         {"FromBytes", "From Byte/s", "", "Byte/s"},
         {"To1s", "To 1/s", "", "1/s"},
         {"ToQuire", "To Quire", "", "Quire (Paper)"},
         {"FromUkCaliber", "From Uk Caliber", "", "Uk Caliber (British Caliber)"},
         {"ToConcentrationMassToMass", "To Concentration Mass To Mass", "",
          "Concentration Mass to Mass"}});
}

class DataWindowChoiceRunTest : public ::testing::TestWithParam<ChoiceRun> {};

// Each step of a run types its input and chooses an item in one shared window. A source shows its
// label; a target shows the result text.
TEST_P(DataWindowChoiceRunTest, ShowsTheExpectedPanelTextsAndResults) {
    testing::expectChoiceRun(dataWindowTable(), GetParam());
}

// One result serves every family. 2 Kb gives 2048 bytes, and ToHz then shows that 2048 because no
// frequency source is ticked. In the last run the googol overflow shows nothing and leaves 258 for
// ToB. 1 great gross is 1728, and 1728/20 = 86.4 as score; ToPitch shows the same kept 86.4.
INSTANTIATE_TEST_SUITE_P(
    SharedResult, DataWindowChoiceRunTest,
    ::testing::Values(ChoiceRun{"NothingConvertedYetShowsZero", {{"5", "ToKb", " 0"}}},
                      ChoiceRun{"EveryFamilyShowsTheFrequencyResult",
                                {{"5", "FromHertz", "Hertz"},
                                 {"5", "ToHz", " 5"},
                                 {"7", "ToKb", " 5"},
                                 {"7", "ToBaud", " 5"},
                                 {"7", "ToDozen", " 5"}}},
                      ChoiceRun{
                          "FrequencyTargetShowsTheDataSizeResult",
                          {{"2", "FromKb", "Kb"}, {"2", "ToB", " 2048"}, {"2", "ToHz", " 2048"}}},
                      ChoiceRun{"FamiliesKeepTicksOfTheirOwn",
                                {{"1", "FromTb", "Tb"},
                                 {"1", "FromCps", "Cps"},
                                 {"1", "FromGreatGross", "Great Gross"},
                                 {"1", "ToGb", " 1024"},
                                 {"1", "ToBps", " 10"},
                                 {"1", "ToScore", " 86.4"},
                                 {"1", "ToPitch", " 86.4"}}},
                      ChoiceRun{"AnOverflowKeepsTheSharedResult",
                                {{"3", "FromScotch", "Scotch"},
                                 {"3", "ToProof", " 258"},
                                 {"3", "FromGoogol", "Googol"},
                                 {"3", "ToDozen", ""},
                                 {"3", "ToB", " 258"}}}),
    [](const ::testing::TestParamInfo<ChoiceRun>& param) { return param.param.name; });

// Reopening keeps the result but clears the ticks, so ToB converts nothing: it shows the kept 3072
// (3 Mb in Kb), and the typed 1 is ignored.
TEST(DataWindowSessionTest, ReopenedWindowShowsTheLastResultWithNothingTicked) {
    testing::WindowSession window(dataWindowTable());
    window.type("3");
    window.choose("FromMb");
    EXPECT_EQ(window.choose("ToKb"), " 3072");
    window.reopen();
    window.type("1");
    EXPECT_EQ(window.choose("ToB"), " 3072");
}

// Byte/s and 1/s stand last in their submenus, after the units that follow the alphabet.
TEST(DataWindowTablesTest, ListsByteRateAndOnePerSecondLast) {
    // Each submenu's unit entries come in menu order, so the last one must be the named item.
    for (const auto& [submenuName, last] :
         {std::pair{"mnuSource1", "FromBytes"}, std::pair{"mnuTarget1", "ToBytes"},
          std::pair{"mnuSource2", "From1s"}, std::pair{"mnuTarget2", "To1s"}}) {
        const auto items = testing::submenuUnitEntries(dataWindowTable(), submenuName);
        ASSERT_FALSE(items.empty()) << submenuName;
        EXPECT_EQ(items.back(), last) << submenuName;
    }
}

// The submenus and separators of the three top menus; unit entries are left out.
TEST(DataWindowTablesTest, NestsOnlyTheDataFamiliesInSubmenus) {
    const WindowTable& window = dataWindowTable();
    ASSERT_EQ(window.menuBar.size(), 3u);
    // Each line gives an entry's level, name and caption, ending in a bar; separators have the
    // caption "-". The Data menu nests its two families a level deeper than Frequency and Sundry
    // Units, and the trailing space in "&Frequency " must be kept.
    EXPECT_EQ(testing::menuOutline(window.menuBar[0]), (std::vector<std::string>{
                                                           "1 mnuData &Data|",
                                                           "2 mnuData1 &Data|",
                                                           "3 mnuSource &Source|",
                                                           "3 mnuSo -|",
                                                           "3 mnuTarget &Target|",
                                                           "2 mnuSoo -|",
                                                           "2 mnuDataFlowRate &Data Flow Rate|",
                                                           "3 mnuSource1 &Source|",
                                                           "3 mnuTargette -|",
                                                           "3 mnuTarget1 &Target|",
                                                       }));
    EXPECT_EQ(testing::menuOutline(window.menuBar[1]), (std::vector<std::string>{
                                                           "1 mnuFrequency &Frequency |",
                                                           "2 mnuSource2 &Source|",
                                                           "2 mnuSoSo -|",
                                                           "2 mnuTarget2 &Target|",
                                                       }));
    EXPECT_EQ(testing::menuOutline(window.menuBar[2]), (std::vector<std::string>{
                                                           "1 mnuSundryUnits &Sundry Units|",
                                                           "2 mnuSourcee &Source|",
                                                           "2 mnuG -|",
                                                           "2 mnuTargett &Target|",
                                                       }));
}

} // namespace
} // namespace vc
