// The acceleration, light and viscosity families of frmLuminan, converted through the core.

#include "families/category_tables.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

using testing::ChoiceRun;
using testing::factorOf;
using testing::kOverflow;

using Case = testing::ConversionCase;

// Fixture for one conversion per parameter. Each case gives a source item, an input text, a target
// item and the text the window must show. As the expected texts show, a result that is not
// negative starts with a blank and a negative one starts with a minus.
class LuminanWindowConversionTest : public testing::WindowConversionTest {};

// Every instantiation below runs this one body against the luminan window table, so the families
// differ only in their case lists.
TEST_P(LuminanWindowConversionTest, ShowsTheExpectedText) {
    expectShown(luminanWindowTable());
}

// A case such as 2 G to Galileo showing 1961.33 fixes a factor of 980.665 per G. With that factor,
// 3.4699E35 stays under the single maximum of about 3.4028E+38, while 3.47E35 crosses it and shows
// kOverflow. The -3.47E35 case shows that overflow is judged on magnitude. Alias pairs such as
// Freefall and GravitationalAcceleration pass the value through unchanged. At the low end,
// 6.88E-43 Galileo times 0.00101971621297793 is about 7.016E-46, just over half the smallest
// single, so it shows 1.401298E-45; 6.87E-43 falls under that half and shows 0.
INSTANTIATE_TEST_SUITE_P(
    Acceleration, LuminanWindowConversionTest,
    ::testing::Values(
        Case{"FromG", "2", "ToGalileo", " 1961.33"},
        Case{"FromG", "3", "ToAcceleration", " 29.41995"},
        Case{"FromAcceleration", "10", "ToG", " 1.019716"},
        Case{"FromGalileo", "1", "ToG", " 0.001019716"},
        Case{"FromGravitationalAcceleration", "5", "ToFreefall", " 5"},
        Case{"FromFreefall", "-5", "ToG", "-5"},
        Case{"FromAccelerationLinear", "1", "ToLinearAcceleration", " 1"},
        Case{"FromRotationalAcceleration", "7.5", "ToAngularAcceleration", " 7.5"},
        Case{"FromG", "3.4699E35", "ToGalileo", " 3.402809E+38"},
        Case{"FromG", "3.47E35", "ToGalileo", kOverflow},
        Case{"FromFreefall", "-3.47E35", "ToGalileo", kOverflow},
        Case{"FromLinearAcceleration", "3.4028E36", "ToGalileo", " 3.4028E+38"},
        Case{"FromLinearAcceleration", "3.4029E36", "ToGalileo", kOverflow},
        Case{"FromAccelerationAngular", "3.4E38", "ToRotationalAcceleration", " 3.4E+38"},
        Case{"FromAccelerationAngular", "3.41E38", "ToRotationalAcceleration", kOverflow},
        Case{"FromGalileo", "6.87E-43", "ToG", " 0"},
        Case{"FromGalileo", "6.88E-43", "ToG", " 1.401298E-45"}));

// Cd to Hk turns 2 into 2.173913, the inverse of the 0.92 shown for HefnerCandle to Candela. Each
// family pairs an input just under the single limit with one just over it; Stilb 1.0831E31 shows
// 3.402659E+38, but 1.0832E31 overflows. Results that need more than seven significant digits
// switch to E notation, so 123456789 Hk shows 1.234568E+08. The Skot cases at the end probe
// underflow: 2.2E-38 to Sb shows 0, while 2.21E-38 shows the smallest single.
INSTANTIATE_TEST_SUITE_P(
    Light, LuminanWindowConversionTest,
    ::testing::Values(
        Case{"FromPh", "1", "ToSkot", " 3.141593E+07"},
        Case{"FromSkot", "1", "ToPh", " 3.183099E-08"}, Case{"FromLam", "1", "ToSkot", " 1E+07"},
        Case{"FromFlam", "1", "ToNit", " 3.426259"},
        Case{"FromNit", "1", "ToFootlambert", " 0.2918635"},
        Case{"FromBlondel", "1", "ToFlam", " 0.09290304"}, Case{"FromNit", "1", "ToPh", " 0.0001"},
        Case{"FromCandlePower", "1", "ToLumen", " 12.556"},
        Case{"FromLumen", "1", "ToCandlePower", " 0.0796432"},
        Case{"FromCd", "2", "ToHk", " 2.173913"},
        Case{"FromHefnerCandle", "1", "ToCandela", " 0.92"},
        Case{"FromNit", "0.1", "ToLuminance", " 0.1"},
        Case{"FromHk", "123456789", "ToHefnerCandle", " 1.234568E+08"},
        Case{"FromLm", "-4", "ToLuminousFlux", "-4"},
        Case{"FromStilb", "1.0831E31", "ToSkot", " 3.402659E+38"},
        Case{"FromStilb", "1.0832E31", "ToSkot", kOverflow},
        Case{"FromLambert", "3.4028E31", "ToSkot", " 3.4028E+38"},
        Case{"FromEquivPhot", "3.4029E31", "ToSkot", kOverflow},
        Case{"FromCandlePower", "2.7101E37", "ToLm", " 3.402802E+38"},
        Case{"FromCandlePower", "2.7102E37", "ToLuminousFlux", kOverflow},
        Case{"FromCandela", "3.1305E38", "ToHefnerCandle", " 3.402717E+38"},
        Case{"FromLuminousIntensity", "3.1306E38", "ToHk", kOverflow},
        Case{"FromCd", "-3.1306E38", "ToHk", kOverflow}, Case{"FromSkot", "2.2E-38", "ToSb", " 0"},
        Case{"FromSkot", "2.21E-38", "ToPhot", " 1.401298E-45"},
        Case{"FromSkot", "7E-39", "ToLam", " 0"},
        Case{"FromSkot", "7.01E-39", "ToLambert", " 1.401298E-45"}));

// Dynamic viscosity 3 shows 30 poise, a ratio of ten that Reyn keeps: 2 Reyn is 137895.1 poise but
// 13789.51 in the dynamic unit. Po and Poise, St and Stoke, and the transmissivity and diffusivity
// names act as factor-one aliases. 4.9354E34 Reyn overflows even in the dynamic unit, because
// 6894.755 times that input is about 3.40285E+38. Poise 4.84E-41 times 1.45E-5 is about 7.02E-46,
// over half the smallest single, so it shows 1.401298E-45, while 4.83E-41 shows 0.
INSTANTIATE_TEST_SUITE_P(
    Viscosity, LuminanWindowConversionTest,
    ::testing::Values(Case{"FromDynamicViscosity", "3", "ToPo", " 30"},
                      Case{"FromDynamicViscosity", "3", "ToPoise", " 30"},
                      Case{"FromReyn", "2", "ToPo", " 137895.1"},
                      Case{"FromReyn", "2", "ToPoise", " 137895.1"},
                      Case{"FromReyn", "2", "ToDynamicViscosity", " 13789.51"},
                      Case{"FromAbsoluteViscosity", "1", "ToReyn", " 0.0001450377"},
                      Case{"FromKinematicViscosity", "1.5", "ToSt", " 15000"},
                      Case{"FromTransmissivity", "5", "ToDiffusivity", " 5"},
                      Case{"FromTransmissivity", "5", "ToFlowRatetoLengthVolumeBasis", " 5"},
                      Case{"FromKinematicViscosity", "5", "ToThermalDiffusion", " 5"},
                      Case{"FromStoke", "5", "ToSt", " 5"},
                      Case{"FromReyn", "4.9353E33", "ToPoise", " 3.40277E+38"},
                      Case{"FromReyn", "4.9354E33", "ToPo", kOverflow},
                      Case{"FromReyn", "4.9354E34", "ToViscosityDynamic", kOverflow},
                      Case{"FromViscosityAbsolute", "3.4029E37", "ToPo", kOverflow},
                      Case{"FromVolumeBasisFlowRatetoLength", "3.4028E34", "ToStoke",
                           " 3.4028E+38"},
                      Case{"FromDiffusivity", "3.4029E34", "ToStoke", kOverflow},
                      Case{"FromPoise", "4.83E-41", "ToReyn", " 0"},
                      Case{"FromPo", "4.84E-41", "ToReyn", " 1.401298E-45"},
                      Case{"FromSt", "7E-42", "ToKinematicViscosity", " 0"}));

// EXPECT_EQ compares the stored doubles exactly, so each literal must match the table's value in
// every digit. FromAcceleration to ToG is ten times FromGalileo to ToFreefall.
// FromDynamicViscosity to ToReyn is ten times FromPoise to ToReyn, matching the ten poise per
// dynamic unit seen above.
TEST(LuminanWindowTablesTest, HoldsFactorsToFifteenDigits) {
    const WindowTable& window = luminanWindowTable();
    EXPECT_EQ(factorOf(window, "FromAcceleration", "ToG"), 0.101971621297793);
    EXPECT_EQ(factorOf(window, "FromGalileo", "ToFreefall"), 0.00101971621297793);
    EXPECT_EQ(factorOf(window, "FromPhot", "ToSkot"), 31415926.5358979);
    EXPECT_EQ(factorOf(window, "FromSkot", "ToStilb"), 3.18309886183791e-8);
    EXPECT_EQ(factorOf(window, "FromNit", "ToFlam"), 0.291863507960158);
    EXPECT_EQ(factorOf(window, "FromApostilb", "ToFootlambert"), 0.09290304);
    EXPECT_EQ(factorOf(window, "FromLumen", "ToCandlePower"), 0.0796431984708506);
    EXPECT_EQ(factorOf(window, "FromCd", "ToHk"), 1.08695652173913);
    EXPECT_EQ(factorOf(window, "FromDynamicViscosity", "ToReyn"), 0.000145037737730209);
    EXPECT_EQ(factorOf(window, "FromPoise", "ToReyn"), 1.45037737730209e-5);
}

// Each entry gives an item name, its caption, an empty third field and its panel text. They are
// pinned exactly as the table holds them, including irregular spacing and spelling such as "From
// LuminousI ntensity", "Reyne" and the short "From P". Editing them to look tidier fails this
// test.
TEST(LuminanWindowTablesTest, KeepsOddCaptionsAndPanelTexts) {
    testing::expectItemTexts(
        luminanWindowTable(),
        {{"FromLuminousIntensity", "From LuminousI ntensity", "", "Luminous Intensity"},
         {"ToEquivPhot", "ToEquiv Phot", "", "Equiv Phot"},
         {"FromReyn", "From Reyn", "", "Reyn"},
         {"ToReyn", "To Reyn", "", "Reyne"},
         {"FromVolumeBasisFlowRatetoLength", "From Volume Basis Flow Rate to Length", "",
          "Volume Basis flow Rate to Length"},
         {"ToVolumeBasisFlowRatetoLength", "To Volume Basis Flow Rate to Length", "",
          "Volume Basis Flow Rate to Length"},
         {"FromPo", "From P", "", "P"},
         {"ToHk", "To HK", "", "HK"}});
}

// Fixture for one named run per parameter. As the runs below read, each step gives the input text,
// the item chosen and the text shown afterwards: the unit name after a From item, the result after
// a To item.
class LuminanWindowChoiceRunTest : public ::testing::TestWithParam<ChoiceRun> {};

// expectChoiceRun plays the steps in order on one window, so each step sees the selections and
// results left by the earlier ones.
TEST_P(LuminanWindowChoiceRunTest, ShowsTheExpectedPanelTextsAndResults) {
    testing::expectChoiceRun(luminanWindowTable(), GetParam());
}

// Choosing a target in a sibling family shows the last result of the family whose source was
// chosen: ToRotationalAcceleration repeats 1961.33, and ToGalileo keeps 4 even after the input
// becomes 9. In EachGroupKeepsAVariableOfItsOwn, the acceleration result 1961.33 survives a Ph
// conversion, and light or viscosity targets with nothing computed show 0. In
// LightFamiliesKeepTicksOfTheirOwn, choosing FromCd after FromNit leaves luminance on Nit, so ToPh
// converts 2 Nit to 0.0002 while ToHk converts 2 Cd. The lambda turns each run's name into the
// test name.
INSTANTIATE_TEST_SUITE_P(
    SharedResults, LuminanWindowChoiceRunTest,
    ::testing::Values(ChoiceRun{"AngularTargetShowsTheLinearResult",
                                {{"2", "FromG", "G"},
                                 {"2", "ToGalileo", " 1961.33"},
                                 {"2", "ToRotationalAcceleration", " 1961.33"}}},
                      ChoiceRun{"LinearTargetShowsTheAngularResult",
                                {{"4", "FromAngularAcceleration", "Angular Acceleration"},
                                 {"4", "ToAccelerationAngular", " 4"},
                                 {"9", "ToGalileo", " 4"}}},
                      ChoiceRun{"KinematicTargetShowsTheDynamicResult",
                                {{"2", "FromReyn", "Reyn"},
                                 {"2", "ToPoise", " 137895.1"},
                                 {"2", "ToSt", " 137895.1"}}},
                      ChoiceRun{"EveryLightFamilyShowsTheOthersResult",
                                {{"3", "FromLm", "Lm"},
                                 {"3", "ToCandlePower", " 0.2389296"},
                                 {"3", "ToStilb", " 0.2389296"},
                                 {"1", "FromPh", "Ph"},
                                 {"1", "ToNit", " 10000"},
                                 {"1", "ToHk", " 10000"},
                                 {"1", "ToLumen", " 1"}}},
                      ChoiceRun{"EachGroupKeepsAVariableOfItsOwn",
                                {{"2", "FromG", "G"},
                                 {"2", "ToGalileo", " 1961.33"},
                                 {"2", "ToNit", " 0"},
                                 {"2", "ToDiffusivity", " 0"},
                                 {"1", "FromPh", "Ph"},
                                 {"1", "ToNit", " 10000"},
                                 {"1", "ToAccelerationAngular", " 1961.33"},
                                 {"1", "ToPoise", " 0"}}},
                      ChoiceRun{"LightFamiliesKeepTicksOfTheirOwn",
                                {{"1", "FromPh", "Ph"},
                                 {"1", "ToNit", " 10000"},
                                 {"2", "FromNit", "Nit"},
                                 {"2", "FromCd", "Cd"},
                                 {"2", "ToLumen", " 10000"},
                                 {"2", "ToHk", " 2.173913"},
                                 {"2", "ToPh", " 0.0002"}}}),
    [](const ::testing::TestParamInfo<ChoiceRun>& param) { return param.param.name; });

// The luminance Target submenu is named like a target item but is none.
TEST(LuminanWindowTablesTest, ToTargetIsTheLuminanceTargetSubmenu) {
    const auto items = testing::submenuUnitEntries(luminanWindowTable(), "ToTarget");
    // Fourteen entries, from ToApostilb to ToStilb, pin both the count and the ends of the
    // luminance target list.
    ASSERT_EQ(items.size(), 14u);
    EXPECT_EQ(items.front(), "ToApostilb");
    EXPECT_EQ(items.back(), "ToStilb");
    // The To prefix alone does not make an item; a lookup by that name must come back empty.
    EXPECT_FALSE(WindowTables(luminanWindowTable()).findItem("ToTarget"));
}

// The submenus and separators of the three top menus; unit entries are left out.
TEST(LuminanWindowTablesTest, NestsEachFamilyInASubmenuOfItsTopMenu) {
    const WindowTable& window = luminanWindowTable();
    // The three indexes below assume acceleration, luminance and viscosity in that order.
    ASSERT_EQ(window.menuBar.size(), 3u);
    // Each outline line gives the depth, the menu object name, the caption with & before the
    // access key, and a closing "|". A "-" caption is a separator. Names such as mnuAbc1 and mnuOo
    // are checked verbatim, so renaming a menu object fails the test.
    EXPECT_EQ(testing::menuOutline(window.menuBar[0]),
              (std::vector<std::string>{
                  "1 mnuAcceleration1 &Acceleration|",
                  "2 mnuAcceleration &Acceleration|",
                  "3 mnuSource1 &Source|",
                  "3 mnuAbc1 -|",
                  "3 mnuTarget2 &Target|",
                  "2 mnuO2 -|",
                  "2 mnuAngularAcceleration A&ngular Acceleration|",
                  "3 mnuSSource1 &Source|",
                  "3 mnuOo -|",
                  "3 mnuTTarget1 &Target|",
              }));
    // Luminance nests three families. Each holds Source, separator and Target, and separators
    // stand between the families. Its luminance Target is the ToTarget submenu checked above.
    EXPECT_EQ(testing::menuOutline(window.menuBar[1]), (std::vector<std::string>{
                                                           "1 mnuLuminan &Luminance|",
                                                           "2 mnuLuminance &Luminance|",
                                                           "3 mnuSource2 &Source|",
                                                           "3 mnuAbc2 -|",
                                                           "3 ToTarget &Target|",
                                                           "2 mnuTee -|",
                                                           "2 mnuLumFlux &Luminous Flux|",
                                                           "3 mnuSSource2 &Source|",
                                                           "3 mnuEt -|",
                                                           "3 mnuTTarget2 &Target|",
                                                           "2 mnuWet -|",
                                                           "2 mnuLumInten &Luminous Intensity|",
                                                           "3 mnuSSSource &Source|",
                                                           "3 mnuTe -|",
                                                           "3 mnuTTTarget &Target|",
                                                       }));
    // Viscosity uses the unsuffixed names (mnuSource, mnuTarget), where the other menus add 1 or
    // 2. Across the three outlines, every listed name is distinct.
    EXPECT_EQ(testing::menuOutline(window.menuBar[2]),
              (std::vector<std::string>{
                  "1 mnuViscosity &Viscosity|",
                  "2 mnuDynamicViscosity &Dynamic Viscosity|",
                  "3 mnuSource &Source|",
                  "3 mnuAbc -|",
                  "3 mnuTarget &Target|",
                  "2 mnuO -|",
                  "2 mnuKinematicViscosity &Kinematic Viscosity|",
                  "3 mnuSSource &Source|",
                  "3 mnuOoo -|",
                  "3 mnuTTarget &Target|",
              }));
}

} // namespace
} // namespace vc
