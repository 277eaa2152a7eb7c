// The eight electric and magnetic families of frmElectric, converted through the core.

#include "families/category_tables.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vc {
namespace {

using Factor = testing::FactorCase;
using testing::kOverflow;
using Case = testing::ConversionCase;

// Rows are ConversionCase values: the source item, the text typed, the target item and the exact
// text the target then shows. Results of zero or more carry a leading blank and negative ones a
// minus sign. At most seven significant digits appear, and large or small values switch to the
// E+nn form.
class ElectricWindowConversionTest : public testing::WindowConversionTest {};

// This one body serves all five suites below, so each row of every electric and magnetic family
// runs against the same electric window table; a new row only has to name a source and a target
// item of this window.
TEST_P(ElectricWindowConversionTest, ShowsTheExpectedText) {
    expectShown(electricWindowTable());
}

// Ten abampere per ampere traces through 5 abA giving 50 A and -2 giving -20, and an empty input
// reads as 0. The overflow pairs bracket the single limit near 3.4028E+38: 1.135E+28 abA times
// 2.997925E+10 gives 3.402645E+38, while -1.136E+28 already overflows, so the bound holds for
// either sign.
INSTANTIATE_TEST_SUITE_P(
    Current, ElectricWindowConversionTest,
    ::testing::Values(
        Case{"FromA", "1", "ToSA", " 2.997925E+09"}, Case{"FromAba", "5", "ToA", " 50"},
        Case{"FromAbampere", "-2", "ToA", "-20"},
        Case{"FromIntlAmpereAmpere", "2", "ToA", " 1.99967"},
        Case{"FromA", "1", "ToIntlAmpereAmpere", " 1.000165"},
        Case{"FromBiot", "1", "ToStatampere", " 2.997925E+10"},
        Case{"FromSA", "1", "ToStatampere", " 1"},
        Case{"FromStatampere", "0.5", "ToIntlAmpereAmpere", " 1.668095E-10"},
        Case{"FromAmp", "7", "ToMagPotentialDiff", " 7"}, Case{"FromA", "", "ToAmp", " 0"},
        // The largest factors of the family reach the single range with 29-digit inputs.
        Case{"FromBiot", "10000000000000000000000000000", "ToSA", " 2.997926E+38"},
        Case{"FromBiot", "20000000000000000000000000000", "ToSA", kOverflow},
        Case{"FromAba", "11350000000000000000000000000", "ToStatampere", " 3.402645E+38"},
        Case{"FromAba", "-11360000000000000000000000000", "ToStatampere", kOverflow},
        Case{"FromCurrent", "113500000000000000000000000000", "ToSA", " 3.402645E+38"},
        Case{"FromCurrent", "113600000000000000000000000000", "ToSA", kOverflow}));

// An abvolt shows as 1E-08 V and a statvolt as 299.7925 V. The volt pair brackets the limit with
// the input alone: 3.4028E+30 times 1E+08 stays inside and 3.4029E+30 falls outside.
INSTANTIATE_TEST_SUITE_P(
    Potential, ElectricWindowConversionTest,
    ::testing::Values(
        Case{"FromStatvolt", "1", "ToV", " 299.7925"},
        Case{"FromV", "250", "ToStatvolt", " 0.8339101"}, Case{"FromV", "1", "ToabV", " 1E+08"},
        Case{"FromSV", "3", "ToabV", " 8.993775E+10"},
        Case{"FromAbV", "1", "ToPotential", " 1E-08"}, Case{"FromAbV", "1", "ToV", " 1E-08"},
        Case{"FromAbV", "1", "ToVoltPoten", " 1E-08"}, Case{"FromAbV", "1", "ToSV", " 3.33564E-11"},
        Case{"FromStatvolt", "1", "ToSV", " 1"},
        Case{"FromVolt", "3.4028E30", "ToabV", " 3.4028E+38"},
        Case{"FromVolt", "3.4029E30", "ToabV", kOverflow},
        Case{"FromSV", "11350000000000000000000000000", "ToabV", " 3.402645E+38"},
        Case{"FromSV", "11360000000000000000000000000", "ToabV", kOverflow}));

// Several item names stand for one unit, so FluxOfDisp into Charge or into ElecInducFlux gives 1.
// A text such as "abc" reads as 0 rather than failing. For the overflow pairs, 5E+19 C times
// 6.24145E+18 gives 3.120725E+38, while 6E+19 passes the range.
INSTANTIATE_TEST_SUITE_P(
    Charge, ElectricWindowConversionTest,
    ::testing::Values(
        Case{"FromCoulomb", "1", "ToElemCharge", " 6.24145E+18"},
        Case{"FromAbcoulomb", "2", "ToFrankCurrent", " 5.995851E+10"},
        Case{"FromElectronicCharge", "1", "ToCoul", " 1.602192E-19"},
        Case{"FromElectronicCharge", "1", "ToElecInducFlux", " 1.602192E-19"},
        Case{"FromElectronicCharge", "1", "ToSC", " 4.803251E-10"},
        Case{"FromElectronicCharge", "1", "ToE", " 1"},
        Case{"FromElectronicCharge", "1", "ToElemCharge", " 1"},
        Case{"FromFluxOfDisp", "1", "ToCharge", " 1"},
        Case{"FromFluxOfDisp", "1", "ToElecInducFlux", " 1"},
        Case{"FromFluxOfDisp", "5", "ToAbC", " 0.5"},
        Case{"FromFluxOfDisp", "5", "ToAbcoulomb", " 0.5"},
        Case{"FromAbc", "1", "ToAbcoulomb", " 1"},
        Case{"FromFrankCurrent", "3", "ToCharge", " 1.000692E-09"},
        Case{"FromElecInducFlux", "1", "ToFrankCurrent", " 2.997925E+09"},
        Case{"FromC", "1", "ToFrankCurrent", " 2.997925E+09"},
        Case{"FromElecInducFlux", "1", "ToSC", " 2.997925E+09"},
        Case{"FromE", "1", "ToSC", " 4.803251E-10"}, Case{"FromSC", "1", "ToE", " 2.081923E+09"},
        Case{"FromC", "-1", "ToSC", "-2.997925E+09"}, Case{"FromCoul", "7", "ToCoulomb", " 7"},
        Case{"FromQuanOfElec", "abc", "ToC", " 0"},
        Case{"FromCoulomb", "50000000000000000000", "ToE", " 3.120725E+38"},
        Case{"FromCoulomb", "60000000000000000000", "ToE", kOverflow},
        Case{"FromAbcoulomb", "5450000000000000000", "ToElemCharge", " 3.40159E+38"},
        Case{"FromAbcoulomb", "5460000000000000000", "ToElemCharge", kOverflow},
        Case{"FromStatcoulomb", "163400000000000000000000000000", "ToE", " 3.401862E+38"},
        Case{"FromStatcoulomb", "163500000000000000000000000000", "ToE", kOverflow}));

// Reactance, impedance modulus and resistance convert as one unit, so 123.456 comes back
// unchanged. The statohm-to-abohm factor of 8.987554E+20 puts the limit between 3.7E+17
// (3.325395E+38) and 4E+17, for either sign.
INSTANTIATE_TEST_SUITE_P(
    Resistance, ElectricWindowConversionTest,
    ::testing::Values(
        Case{"FromStatohm", "1", "ToOhm", " 8.987554E+11"},
        Case{"FromStatohm", "1", "ToAbohm", " 8.987554E+20"},
        Case{"FromAbohm", "2.5", "ToOhm", " 2.5E-09"}, Case{"FromOhm", "3", "ToAbohm", " 3E+09"},
        Case{"FromOhm", "1", "ToStatohm", " 1.11265E-12"},
        Case{"FromAbohm", "1", "ToStatohm", " 1.11265E-21"},
        Case{"FromReactance", "123.456", "ToImpedance", " 123.456"},
        Case{"FromModOfImped", "123.456", "ToResistance", " 123.456"},
        Case{"FromStatohm", "-2", "ToOhm", "-1.797511E+12"}, Case{"FromOmega", "1", "ToOhm", " 1"},
        // An 18-digit input already leaves the single range.
        Case{"FromStatohm", "370000000000000000", "ToAbohm", " 3.325395E+38"},
        Case{"FromStatohm", "400000000000000000", "ToAbohm", kOverflow},
        Case{"FromStatohm", "-400000000000000000", "ToAbohm", kOverflow},
        Case{"FromStatohm", "378600000000000000000000000", "ToElectricResis", " 3.402688E+38"},
        Case{"FromStatohm", "378700000000000000000000000", "ToElectricResis", kOverflow},
        Case{"FromOhm", "340000000000000000000000000000", "ToAbohm", " 3.4E+38"},
        Case{"FromOhm", "341000000000000000000000000000", "ToAbohm", kOverflow}));

// These rows trace the four magnetism families: 1 gilbert is 0.795775 ampere-turn, 1 ampere-turn
// is 1.256637 gilbert, and 1 gauss is 1E-04 tesla or 1E+05 gamma. The last pairs start from inputs
// already near the limit: 2.7E+38 times 1.256637 stays at 3.392919E+38, but 2.71E+38 passes it.
INSTANTIATE_TEST_SUITE_P(
    Magnetic, ElectricWindowConversionTest,
    ::testing::Values(
        Case{"FromGilbert", "1", "ToAmpereTurn", " 0.795775"},
        Case{"FromGilbert", "-3", "ToAt", "-2.387325"},
        Case{"FromAmpereTurn", "1", "ToGilbert", " 1.256637"},
        Case{"FromOersted", "1", "ToMagneticFieldStrength", " 79.57747"},
        Case{"FromMagnetization", "1000", "ToOe", " 12.56637"},
        Case{"FromOe", "250", "ToOersted", " 250"}, Case{"FromGamma", "1", "ToTesla", " 1E-09"},
        Case{"FromGauss", "3", "ToTesla", " 0.0003"}, Case{"FromTesla", "2.5", "ToGauss", " 25000"},
        Case{"FromG", "7", "ToGamma", " 700000"}, Case{"FromGamma", "1", "ToGauss", " 1E-05"},
        Case{"FromT", "1", "ToTesla", " 1"}, Case{"FromTesla", "1", "ToT", " 1"},
        Case{"FromG", "1", "ToGauss", " 1"},
        Case{"FromMagneticPolarization", "0.5", "ToMagneticFluxDensity", " 0.5"},
        Case{"FromMagneticFluxDensity", "0.5", "ToMagneticPolarization", " 0.5"},
        Case{"FromMaxwell", "5", "ToMx", " 5"}, Case{"FromMx", "1", "ToMaxwell", " 1"},
        Case{"FromMagneticFlux", "2", "ToMagneticMass", " 2"},
        Case{"FromWeber", "1.5", "ToMaxwell", " 1.5E+08"}, Case{"FromMx", "4", "ToWeber", " 4E-08"},
        Case{"FromMagneticInductionFlux", "340000000000000000000000000000", "ToGamma", " 3.4E+38"},
        Case{"FromMagneticInductionFlux", "341000000000000000000000000000", "ToGamma", kOverflow},
        Case{"FromAmountofMagnetization", "3.4E30", "ToMx", " 3.4E+38"},
        Case{"FromAmountofMagnetization", "3.41E30", "ToMx", kOverflow},
        Case{"FromOe", "4.27E36", "ToLinearCurrentDensity", " 3.397958E+38"},
        Case{"FromOe", "4.28E36", "ToLinearCurrentDensity", kOverflow},
        Case{"FromMagnetomotiveForce", "2.7E38", "ToGilbert", " 3.392919E+38"},
        Case{"FromMagnetomotiveForce", "2.71E38", "ToGilbert", kOverflow}));

// FactorCase rows pair a source and a target item with the factor the table holds for them,
// compared to fifteen significant digits. In this window the held factor equals the ratio the
// conversions show, as with 8.987554E+20 for statohm into abohm.
class ElectricWindowFactorTest : public testing::WindowFactorTest {};

// The conversion rows show only seven digits, so these rows pin the held value more finely:
// 2997925435.59857 for ampere into SA appears above only as 2.997925E+09.
TEST_P(ElectricWindowFactorTest, HoldsSizeRatiosToFifteenDigits) {
    expectFactor(electricWindowTable());
}

// The list includes ratios that are not powers of ten, such as ampere into international ampere at
// 1.00016502722949, which the conversion rows show as 1.000165.
INSTANTIATE_TEST_SUITE_P(
    Electric, ElectricWindowFactorTest,
    ::testing::Values(Factor{"FromA", "ToSA", 2997925435.59857},
                      Factor{"FromBiot", "ToStatampere", 29979254355.9857},
                      Factor{"FromA", "ToIntlAmpereAmpere", 1.00016502722949},
                      Factor{"FromIntlAmpereAmpere", "ToSA", 2997430777.90169},
                      Factor{"FromSA", "ToIntlAmpereAmpere", 3.33619047142779e-10},
                      Factor{"FromV", "ToStatvolt", 0.00333564048466856},
                      Factor{"FromAbV", "ToSV", 3.33564048466856e-11},
                      Factor{"FromCoulomb", "ToE", 6.2414503832469e18},
                      Factor{"FromAbc", "ToElemCharge", 6.2414503832469e19},
                      Factor{"FromE", "ToSC", 4.80325125013491e-10},
                      Factor{"FromSC", "ToE", 2081923155.63737},
                      Factor{"FromOhm", "ToStatohm", 1.11264978213205e-12},
                      Factor{"FromAbohm", "ToStatohm", 1.11264978213205e-21},
                      Factor{"FromStatohm", "ToAbohm", 8.987554e20},
                      Factor{"FromMagnetization", "ToOe", 0.0125663706143592},
                      Factor{"FromOersted", "ToMagneticIntensity", 79.5774715459477},
                      Factor{"FromAt", "ToGilbert", 1.25663661210769},
                      Factor{"FromGauss", "ToGamma", 1e5}));

// Texts that depart from the caption, and item names whose unit parts differ in letter case.
TEST(ElectricWindowTablesTest, KeepsOddCaptionsAndPanelTexts) {
    // Each ItemText gives an item name, its caption, a third text that is empty for every electric
    // item listed here, and a fourth text. The captions keep their spellings as they stand:
    // "Int'l" on the source side against "Intl" on the target side, and "ToMx" with no blank.
    testing::expectItemTexts(
        electricWindowTable(),
        {ItemText{"FromAba", "From abA", "", "AbA"}, ItemText{"ToAba", "To abA", "", "AbA"},
         ItemText{"FromIntlAmpereAmpere", "From Int'l Ampere Ampere", "", "Intl Ampere Ampere"},
         ItemText{"ToIntlAmpereAmpere", "To Intl Ampere Ampere", "", "Intl Ampere Ampere"},
         ItemText{"ToElecInducFlux", "To Electric Induction flux", "", "Electric Induction Flux"},
         ItemText{"ToMx", "ToMx", "", "Mx"}, ItemText{"ToabV", "To abV", "", "abV"},
         ItemText{"ToAbC", "To AbC", "", "AbC"}, ItemText{"FromAbc", "From AbC", "", "AbC"}});
    // findItem takes an exact item name, so the loop checks that pairs whose names differ only in
    // the letter case of the unit part still resolve to one unit of one family.
    const WindowTables tables(electricWindowTable());
    for (const auto& [source, target] : {std::pair{"FromAbc", "ToAbC"}, {"FromAbV", "ToabV"}}) {
        const auto from = tables.findItem(source);
        const auto to = tables.findItem(target);
        ASSERT_TRUE(from && to) << source;
        // The role check confirms that the differently cased name is a target entry and not a
        // second source.
        EXPECT_EQ(to->role, ItemRole::Target);
        EXPECT_EQ(from->family, to->family);
        EXPECT_EQ(from->unit, to->unit) << source << " and " << target << " are one unit";
    }
    // Lookup is case-sensitive: swapping the case of the unit part, as ToAbc for ToAbC, finds no
    // item.
    for (const char* wrongCase : {"ToAbc", "FromAbC", "ToAbV", "FromabV"})
        EXPECT_FALSE(tables.findItem(wrongCase)) << wrongCase;
}

// The submenus and separators of both top menus; unit entries are left out.
TEST(ElectricWindowTablesTest, NestsEachFamilyUnderItsTopMenu) {
    const WindowTable& window = electricWindowTable();
    // Each menuOutline line reads as nesting depth, item name, caption, then the text after the
    // bar, and separators carry "-" as their caption.
    ASSERT_EQ(window.menuBar.size(), 2u);
    // The Electricity menu holds four family submenus, each with a Source submenu, a separator and
    // a Target submenu, and the families are split by depth-2 separators. The charge target
    // submenu is named ToTemperature and is the only one here whose text after the bar is "Target
    // ".
    EXPECT_EQ(testing::menuOutline(window.menuBar[0]),
              (std::vector<std::string>{
                  "1 mnuElectricity &Electricity|",
                  "2 mnuElectricCrg &Electric Charge|",
                  "3 mnuSSSSSSource &Source|",
                  "3 mnuAbcc -|",
                  "3 ToTemperature &Target|Target ",
                  "2 mnuTT -|",
                  "2 mnuElectricCurrent &Electric Current|",
                  "3 mnuSSSSSource &Source|",
                  "3 mnuTTT -|",
                  "3 mnuTTTTTarget &Target|",
                  "2 mnuSS -|",
                  "2 mnuElectricPotential &Electric Potential|",
                  "3 mnuSSSorce &Source|",
                  "3 mnuTTTT -|",
                  "3 mnuTTTTTTarget &Target|",
                  "2 mnuVv -|",
                  "2 mnuElectricResis &Electric Resistance|",
                  "3 mnuSSSSSSSource &Source|",
                  "3 mnuVvv -|",
                  "3 mnuTTTTTTTarget &Target|",
              }));
    // The Magnetism menu repeats the pattern for its four families, and "Magnetic Field &Strength"
    // puts its access key on the third word.
    EXPECT_EQ(testing::menuOutline(window.menuBar[1]),
              (std::vector<std::string>{
                  "1 mnuMagnetism &Magnetism|",
                  "2 mnuMagFieldStrength Magnetic Field &Strength|",
                  "3 mnuSource &Source|",
                  "3 mnuAbc -|",
                  "3 mnuTarget &Target|",
                  "2 mnuAbb -|",
                  "2 mnuMagFlux &Magnetic Flux|",
                  "3 mnuSSource &Source|",
                  "3 mnuAa -|",
                  "3 mnuTTarget &Target|",
                  "2 mnuAaa -|",
                  "2 mnuMagFluxDens &Magnetic Flux Density|",
                  "3 mnuSSSource &Source|",
                  "3 mnuBb -|",
                  "3 mnuTTTarget &Target|",
                  "2 mnuCc -|",
                  "2 mnuMagForce &Magnetic Force|",
                  "3 mnuSSSSource &Source|",
                  "3 mnuCcc -|",
                  "3 mnuTTTTarget &Target|",
              }));
}

// The Electricity families share the window's first result, the Magnetism families its
// second; each family keeps its own source selection.
TEST(ElectricWindowResultsTest, ElectricityFamiliesShareTheFirstResult) {
    // WindowSession drives the window as a user would: type sets the input text, and choose ticks
    // an item and returns what it shows, which is the unit text for a source and the converted or
    // stored result for a target.
    testing::WindowSession window(electricWindowTable());
    ASSERT_EQ(window.tables().resultValueCount(), 2u);
    // No source is ticked and nothing has been stored yet, so the target shows " 0".
    EXPECT_EQ(window.choose("ToVolt"), " 0");
    // Sources of two Electricity families are ticked in turn, and each family keeps its own.
    EXPECT_EQ(window.choose("FromA"), "A");
    EXPECT_EQ(window.choose("FromV"), "V");
    window.type("3");
    // 3 A into ampere stores 3 in the first result.
    EXPECT_EQ(window.choose("ToAmp"), " 3");
    // The charge family has no ticked source, so its target shows the first result as last stored,
    // 3; the resistance target does the same.
    EXPECT_EQ(window.choose("ToCoulomb"), " 3");
    EXPECT_EQ(window.choose("ToOhm"), " 3");
    // The potential family converts from its own source, FromV: 3 V times 1E+08 gives 3E+08, which
    // replaces the stored value.
    EXPECT_EQ(window.choose("ToabV"), " 3E+08");
    // The current family converts again from FromA, so 3 replaces 3E+08.
    EXPECT_EQ(window.choose("ToAmpere"), " 3");
    EXPECT_EQ(window.choose("FromStatohm"), "Statohm");
    window.type("1");
    // 1 statohm gives 8.987554E+11 ohm, which becomes the stored first result.
    EXPECT_EQ(window.choose("ToOhm"), " 8.987554E+11");
    // The sourceless charge target now shows that stored resistance value.
    EXPECT_EQ(window.choose("ToElecInducFlux"), " 8.987554E+11");
    // Magnetism targets read the second result, which is still unset.
    EXPECT_EQ(window.choose("ToMagneticFlux"), " 0");
}

TEST(ElectricWindowResultsTest, MagnetismFamiliesShareTheSecondResult) {
    testing::WindowSession window(electricWindowTable());
    window.type("4");
    // Ticking FromA after typing 4 sets the current source, and ToAmp then stores 4 in the first
    // result.
    window.choose("FromA");
    EXPECT_EQ(window.choose("ToAmp"), " 4");
    EXPECT_EQ(window.choose("FromGauss"), "Gauss");
    window.type("3");
    // 3 gauss into tesla gives 3E-04 in the second result. The flux, force and field strength
    // targets have no source and so show that same value.
    EXPECT_EQ(window.choose("ToTesla"), " 0.0003");
    EXPECT_EQ(window.choose("ToWeber"), " 0.0003");
    EXPECT_EQ(window.choose("ToGilbert"), " 0.0003");
    EXPECT_EQ(window.choose("ToOe"), " 0.0003");
    // Magnetism conversions never touch the first result, which still holds 4.
    EXPECT_EQ(window.choose("ToVolt"), " 4");
    // An overflow in one family leaves both results as they were.
    window.type("9E38");
    window.choose("FromStatohm");
    // 9E+38 statohm into abohm exceeds the single range, and the target shows empty text.
    EXPECT_EQ(window.choose("ToAbohm"), "");
    // Both results keep their earlier values, 3E-04 and 4.
    EXPECT_EQ(window.choose("ToMx"), " 0.0003");
    EXPECT_EQ(window.choose("ToVolt"), " 4");
}

} // namespace
} // namespace vc
