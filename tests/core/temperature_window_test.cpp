// The force, pressure and temperature families of frmTemperature, converted through the
// core.

#include "families/category_tables.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vc {
namespace {

using testing::factorOf;
using testing::kOverflow;

// A number typed as its leading digits followed by a row of zeros.
std::string digitsThenZeros(std::string_view digits, std::size_t zeros) {
    // Appends the given count of '0' characters to the digits, with no sign or decimal point. For
    // example, ("2", 38) gives a 39-character string worth 2E+38 once the window parses it.
    return std::string(digits) + std::string(zeros, '0');
}

using Case = testing::ConversionCase;

// An empty subclass that names the shared conversion fixture for this window; the Temperature,
// Pressure and Force suites below all instantiate it.
class TemperatureWindowConversionTest : public testing::WindowConversionTest {};

TEST_P(TemperatureWindowConversionTest, ShowsTheExpectedText) {
    expectShown(temperatureWindowTable());
}

// Temperature conversions carry an offset as well as a ratio, so empty input, read as 0, gives
// -17.77778 from Fahrenheit to Celsius. This family's display divisor is 1, so results run up to
// the single maximum itself. For example, 1.89E+38 Celsius is about 3.402E+38 Fahrenheit, while
// 2E+38 would give about 3.6E+38 and overflows. At 3402823E+32 kelvin, subtracting 273.15 leaves
// the single unchanged.
INSTANTIATE_TEST_SUITE_P(
    Temperature, TemperatureWindowConversionTest,
    ::testing::Values(
        Case{"FromCelsius", "100", "ToFahrenheit", " 212"},
        // The double result lies halfway between two singles; the even one is -40.
        Case{"FromCelsius", "-40", "ToFahrenheit", "-40"},
        Case{"FromCelsius", "37", "ToFahrenheit", " 98.6"},
        Case{"FromCelsius", "0", "ToKelvin", " 273.15"},
        Case{"FromCelsius", "100", "ToRankine", " 671.67"},
        Case{"FromCelsius", "-273.15", "ToRankine", " 5.684342E-14"},
        Case{"FromFahrenheit", "0", "ToCelsius", "-17.77778"},
        Case{"FromFahrenheit", "", "ToCelsius", "-17.77778"},
        Case{"FromFahrenheit", "212", "ToCelsius", " 100"},
        Case{"FromFahrenheit", "32", "ToKelvin", " 273.15"},
        Case{"FromFahrenheit", "-459.67", "ToRankine", " 0"},
        Case{"FromKelvin", "0", "ToFahrenheit", "-459.67"},
        // The single-precision 9/5 leaves these short of 32 and of 0.
        Case{"FromKelvin", "273.15", "ToFahrenheit", " 31.99999"},
        Case{"FromKelvin", "273.15", "ToCelsius", " 0"},
        Case{"FromKelvin", "100", "ToRankine", " 180"},
        Case{"FromRankine", "491.67", "ToCelsius", " 1.302481E-05"},
        Case{"FromRankine", "491.67", "ToFahrenheit", " 32"},
        Case{"FromRankine", "671.67", "ToCelsius", " 100"},
        Case{"FromRankine", "180", "ToKelvin", " 100"},
        Case{"FromCelsius", digitsThenZeros("189", 36), "ToFahrenheit", " 3.402E+38"},
        Case{"FromCelsius", digitsThenZeros("2", 38), "ToFahrenheit", kOverflow},
        Case{"FromKelvin", digitsThenZeros("3402823", 32), "ToCelsius", " 3.402823E+38"},
        Case{"FromKelvin", digitsThenZeros("3402824", 32), "ToCelsius", kOverflow},
        Case{"FromFahrenheit", digitsThenZeros("6125081", 32), "ToKelvin", " 3.402823E+38"},
        Case{"FromFahrenheit", digitsThenZeros("6125083", 32), "ToKelvin", kOverflow}));

// Pressure factors are 100 times the shown ratio, and a lone minus sign converts as 0, like empty
// text. The limit applies to the product before the division by 100. So kilopound force per square
// inch to microbar overflows between 4.9E+28 and 5E+28, although the shown result would be near
// 3.4E+36.
INSTANTIATE_TEST_SUITE_P(
    Pressure, TemperatureWindowConversionTest,
    ::testing::Values(
        Case{"FromAtmosphereStd", "1", "ToPascal", " 101325"},
        Case{"FromAtmosphereStd", "1", "ToMillibar", " 1013.25"},
        Case{"FromAtmosphereStd", "1", "ToPoundForcePerSqIn", " 14.69595"},
        Case{"FromAtmosphereStd", "1", "ToTorr", " 760.0021"},
        Case{"FromTorr", "760", "ToAtmosphereStd", " 0.9999973"},
        Case{"FromFtOfWater39", "1", "ToInOfWater39", " 12.00001"},
        Case{"FromInOfWater39", "1", "ToFtOfWater39", " 0.08333328"},
        Case{"FromAtmosphereKgf", "1", "ToKgForcePerSqCm", " 1"},
        Case{"FromKgForcePerSqCm", "1", "ToAtmosphereKgf", " 0.9999999"},
        Case{"FromTorr", "1", "ToMmMercury0", " 1"},
        Case{"FromCmOfWater4", "1", "ToGramFPerSqCm", " 1"},
        Case{"FromPoundFperSqIn", "1", "ToPascal", " 6894.757"},
        Case{"FromKilopoundForcePerSqIn", "1", "ToDynePerSqCm", " 6.894757E+07"},
        Case{"FromMicrobar", "1", "ToKilopoundForcePerSqIn", " 1.450377E-08"},
        Case{"FromBar", "-1", "ToPascal", "-100000"}, Case{"FromBar", "", "ToPascal", " 0"},
        Case{"FromBar", "-", "ToPascal", " 0"},
        Case{"FromKilopoundForcePerSqIn", digitsThenZeros("49", 27), "ToMicrobar", " 3.378431E+36"},
        Case{"FromKilopoundForcePerSqIn", digitsThenZeros("5", 28), "ToMicrobar", kOverflow},
        Case{"FromKilopoundForcePerSqIn", digitsThenZeros("1", 29), "ToMicrobar", kOverflow}));

// Force uses the same scaling. Ton force to dyne overflows between 3824925E+21 and 3824927E+21,
// where the product with the factor 88964429970.27 crosses the single maximum.
INSTANTIATE_TEST_SUITE_P(
    Force, TemperatureWindowConversionTest,
    ::testing::Values(
        Case{"FromNewton", "1", "ToDyne", " 100000"}, Case{"FromDyne", "1", "ToNewton", " 1E-05"},
        Case{"FromKnewton", "1", "ToDyne", " 1E+08"}, Case{"FromNewton", "1", "ToJoulePerM", " 1"},
        Case{"FromJoulePerCm", "1", "ToNewton", " 100"},
        Case{"FromKGramF", "1", "ToNewton", " 9.80665"},
        Case{"FromLbF", "1", "ToNewton", " 4.448222"},
        Case{"FromNewton", "100", "ToLbF", " 22.48089"},
        Case{"FromPoundal", "1", "ToNewton", " 0.138255"}, Case{"FromTonF", "1", "ToLbF", " 2000"},
        // The ton force is a little short of 2000 pound force.
        Case{"FromTonF", "0.5", "ToKlb", " 0.9999999"}, Case{"FromLbF", "1", "ToOzF", " 16"},
        Case{"FromDyne", "1", "ToTonF", " 1.124045E-09"}, Case{"FromNewton", "", "ToDyne", " 0"},
        Case{"FromTonF", digitsThenZeros("3824925", 21), "ToDyne", " 3.402823E+36"},
        Case{"FromTonF", digitsThenZeros("3824927", 21), "ToDyne", kOverflow}));

// EXPECT_EQ on doubles compares exactly, so each table entry must match these literals to the last
// bit, not within a tolerance. Each value is 100 times the ratio shown: 10132500.00016 yields the
// 101325 pascal per atmosphere seen in the Pressure suite.
TEST(TemperatureWindowTablesTest, HoldsFactorsToFifteenDigits) {
    const WindowTable& window = temperatureWindowTable();
    EXPECT_EQ(factorOf(window, "FromAtmosphereStd", "ToPascal"), 10132500.00016);
    EXPECT_EQ(factorOf(window, "FromTorr", "ToMmMercury0"), 100.0);
    EXPECT_EQ(factorOf(window, "FromAtmosphereKgf", "ToKgForcePerSqCm"), 100.000008139477);
    EXPECT_EQ(factorOf(window, "FromTonF", "ToDyne"), 88964429970.27);
    EXPECT_EQ(factorOf(window, "FromLbF", "ToNewton"), 444.8221999116);
    EXPECT_EQ(factorOf(window, "FromTonF", "ToLbF"), 199999.977492018);
}

TEST(TemperatureWindowTablesTest, GivesEachFamilyItsOwnResult) {
    const WindowTables tables(temperatureWindowTable());
    // Three slots, one per family. Temperature results are shown as computed, with divisor 1,
    // while pressure and force divide their scaled products by 100.
    ASSERT_EQ(tables.resultValueCount(), 3u);
    struct Expect {
        std::string_view family;
        std::size_t slot;
        float divisor;
    };
    for (const Expect& e : {Expect{"temperature", 0, 1.0f}, Expect{"pressure", 1, 100.0f},
                            Expect{"force", 2, 100.0f}}) {
        // std::ranges::find projects each family through QuantityFamily::name, so the lookup goes
        // by name, not position. The ASSERT below keeps end() from being dereferenced when a name
        // is missing, and streaming e.family labels any failure with its family.
        const auto family = std::ranges::find(tables.families(), e.family, &QuantityFamily::name);
        ASSERT_NE(family, tables.families().end()) << e.family;
        EXPECT_EQ(family->resultSlot(), e.slot) << e.family;
        EXPECT_EQ(family->displayDivisor(), e.divisor) << e.family;
    }
}

// The temperature submenus carry Tags with a trailing blank; the force and pressure ones
// do not.
TEST(TemperatureWindowTablesTest, HoldsTheThreeFamilyMenus) {
    const WindowTable& window = temperatureWindowTable();
    // ASSERT guards the three indexes read below. Menu names follow no single pattern across the
    // families (mnuSPressure, FromTemperature, puc), so each outline spells them out in full.
    ASSERT_EQ(window.menuBar.size(), 3u);
    EXPECT_EQ(
        testing::menuOutline(window.menuBar[0]),
        (std::vector<std::string>{"1 mnuForce &Force|Force", "2 mnuSourceForce &Source|Source",
                                  "2 mnuPow -|", "2 mnuTargetForce &Target|Target"}));
    EXPECT_EQ(testing::menuOutline(window.menuBar[1]),
              (std::vector<std::string>{"1 mnuSPressure &Pressure|Pressure",
                                        "2 mnuSourcePressure &Source|Source", "2 puc -|",
                                        "2 mnuTargetPressure &Target|Target"}));
    EXPECT_EQ(testing::menuOutline(window.menuBar[2]),
              (std::vector<std::string>{"1 mnuTemperature &Temperature|Temperature",
                                        "2 FromTemperature &Source|Source ", "2 mnuAbc -|",
                                        "2 ToTemperature &Target|Target "}));
}

TEST(TemperatureWindowTablesTest, PairsItemsOfOneUnitWhateverTheirNames) {
    // findItem yields the family index, unit index and role of a named item. A source and a target
    // share a unit when both indexes agree, even though FromPoundFperSqIn and ToPoundForcePerSqIn
    // are spelled differently.
    const WindowTables tables(temperatureWindowTable());
    const auto source = tables.findItem("FromPoundFperSqIn");
    const auto target = tables.findItem("ToPoundForcePerSqIn");
    // Both lookups must succeed before either result is dereferenced.
    ASSERT_TRUE(source && target);
    EXPECT_EQ(source->family, target->family);
    EXPECT_EQ(source->unit, target->unit);
}

TEST(TemperatureWindowTablesTest, KeepsPanelTextsApartFromCaptionsAndTags) {
    const WindowTables tables(temperatureWindowTable());
    struct Expect {
        const char* item;
        const char* caption;
        const char* tag;
        const char* label;
    };
    // Caption, Tag and panel text are stored separately for the source and target sides, and they
    // differ character for character. The inch of water source caption says (60°) where its panel
    // text says (60°F), and the Kelvin source Tag is empty. All texts are matched as they stand,
    // spelling included.
    for (const Expect& e : {Expect{"FromInOfWater60", "From Inch of Water (60°)",
                                   " Inch of Water (60°)", "Inch of Water (60°F)"},
                            Expect{"ToInOfWater60", "To Inch of Water (60°F)",
                                   "Inch of Water (60°F)", "Inch of Water (60°F)"},
                            Expect{"FromPoundFperSqIn", "From Pound Froce per Square Inch",
                                   "Pound Force per Square Inch", "Pound Force per Square Inch"},
                            Expect{"ToPoundForcePerSqIn", "To Pound Force per Square Inch",
                                   "Pound Force per Square Inch", "Pound Force per Square Ichn"},
                            Expect{"ToPoundalPerSqFt", "To Poundal per Square Foot",
                                   "Poundal per Square Foot", "Poundal per Square Foott"},
                            Expect{"FromKgForcePerSqMeter", "From Kilogram Force per Square Meter",
                                   "Kilogram Force per Sq Meter", "Kilogram Force per Sq Meter"},
                            Expect{"ToAtmosphereKgf", "To Atmosphere (kgf/cm²)",
                                   "Atmosphere (kgf/cm²)", "Atmosphere (kgf/cm²)"},
                            Expect{"FromKelvin", "From Kelvin", "", "Kelvin"},
                            Expect{"ToTonF", "To Ton Force", "Ton Force", "Ton Force"}}) {
        const auto ref = tables.findItem(e.item);
        ASSERT_TRUE(ref) << e.item;
        // The family index selects a QuantityFamily and the unit index a UnitItem inside it. One
        // UnitItem carries both sides' texts, so the role then picks source or target.
        const UnitItem& unit = tables.families()[ref->family].unit(ref->unit);
        const ItemText& text = ref->role == ItemRole::Source ? unit.source : unit.target;
        EXPECT_EQ(text.caption, e.caption);
        EXPECT_EQ(text.tag, e.tag);
        EXPECT_EQ(text.label, e.label);
    }
}

} // namespace
} // namespace vc
