/*
 * These tests pin the core's numeric rules. An input text is read leniently into a double, a
 * double product is stored as a single result or rejected, a single is divided and written with
 * seven significant digits, and factors are cut to 15 significant digits. Exact and bit-level
 * comparisons mean any change in rounding shows up as a failure. Storing refuses values beyond the
 * single range and leaves the previous result untouched. The size-rule helpers form scale times
 * first over second and report whether that quotient stays well inside the double range.
 */
#include "core/number_rules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace vc {
namespace {

// One reading case: the text handed to ReadInputNumber and the double it must give, bit for bit.
struct InputCase {
    const char* text;
    double value;
};

// GoogleTest prints the case through this overload in failure output, showing the quoted text.
void PrintTo(const InputCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ReadInputNumberTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(ReadInputNumberTest, ReadsTheLeadingNumber) {
    const double read = ReadInputNumber(GetParam().text);
    // Comparing bit patterns tells -0.0 from 0.0, so the "-0" cases prove a plain positive zero.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(GetParam().value))
        << '"' << GetParam().text << "\" read as " << read;
}

// Leading blanks and tabs are skipped, but a newline is not, so "\n5" reads 0. An exponent counts
// only when a digit follows it and its sign, so "2E+" reads 2. "0x10" stops after its leading 0.
// Overflow gives a signed infinity and underflow gives 0, while a subnormal such as 4e-320
// survives.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadInputNumberTest,
    ::testing::Values(
        // Texts that hold no leading number read as 0.
        InputCase{"", 0.0}, InputCase{"-", 0.0}, InputCase{".", 0.0}, InputCase{"-.", 0.0},
        InputCase{"--5", 0.0}, InputCase{"..5", 0.0}, InputCase{"abc", 0.0}, InputCase{",5", 0.0},
        InputCase{"+", 0.0}, InputCase{"E5", 0.0},
        // The number ends where its form ends.
        InputCase{"1.2.3", 1.2}, InputCase{"12-3", 12.0}, InputCase{"12,5", 12.0},
        InputCase{".5", 0.5}, InputCase{"5.", 5.0}, InputCase{"-.5", -0.5}, InputCase{"007", 7.0},
        InputCase{"1 2", 1.0}, InputCase{"0x10", 0.0}, InputCase{"inf", 0.0}, InputCase{"nan", 0.0},
        // A minus before a zero gives plain 0.
        InputCase{"-0", 0.0}, InputCase{"-0.000", 0.0},
        // Leading blanks and tabs, a plus sign, and an exponent right after the number.
        InputCase{"  \t42", 42.0}, InputCase{"+3.5", 3.5}, InputCase{" -1.609344", -1.609344},
        InputCase{" 3.396331E+36", 3.396331e36}, InputCase{"1.518663E-37", 1.518663e-37},
        InputCase{"2e3", 2000.0}, InputCase{"2E", 2.0}, InputCase{"2E+", 2.0},
        InputCase{"2e-x", 2.0}, InputCase{"\n5", 0.0},
        // Rounded to the nearest double.
        InputCase{"0.1", 0.1}, InputCase{"123.456", 123.456}, InputCase{".00000000000001", 1e-14},
        // Beyond the double range and below it.
        InputCase{"1e309", std::numeric_limits<double>::infinity()},
        InputCase{"-1e400", -std::numeric_limits<double>::infinity()}, InputCase{"1e-400", 0.0},
        InputCase{"4e-320", 4e-320}));

TEST(ReadInputNumberTest, ReadsAThreeHundredAndNineDigitNumberAsInfinite) {
    // 309 nines exceed the largest double, while 308 nines round to exactly 1e308, so the whole
    // digit string is rounded at once.
    EXPECT_EQ(ReadInputNumber(std::string(309, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadInputNumber(std::string(308, '9')), 1e308);
}

TEST(StoreResultValueTest, RoundsToTheNearestSingle) {
    // Starts at 7 so that a store which failed silently would show.
    ResultValue result = 7;
    // 193.12128 has no exact single; the nearest one is 193.12127685546875.
    ASSERT_TRUE(StoreResultValue(193.12128, result));
    EXPECT_EQ(result, 193.12127685546875f);
    // 1e-40 lies in the subnormal single range, so it is kept with reduced precision rather than
    // flushed to zero.
    ASSERT_TRUE(StoreResultValue(1e-40, result));
    EXPECT_EQ(static_cast<double>(result), 9.99994610111476e-41);
    // A value under half the smallest single rounds to 0 and still reports success; only overflow
    // is refused.
    ASSERT_TRUE(StoreResultValue(1.05702305792592e-46, result));
    EXPECT_EQ(result, 0.0f);
}

TEST(StoreResultValueTest, StoresNothingBeyondTheSingleRange) {
    // The largest finite single, written as a double; its negation still fits and stores as -max.
    const double largest = 3.4028234663852886e38;
    ResultValue result = 5;
    ASSERT_TRUE(StoreResultValue(-largest, result));
    EXPECT_EQ(result, -std::numeric_limits<float>::max());
    result = 5;
    // A value just over the largest single, a negative value beyond it, infinity and NaN each
    // return false and leave the result at 5.
    for (const double product :
         {std::nextafter(largest, 1e39), -3.405791361887496e38,
          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(StoreResultValue(product, result)) << product;
        EXPECT_EQ(result, 5.0f);
    }
}

// A single result, the single divisor it is divided by, and the exact text expected.
struct FormatCase {
    float value;
    float divisor;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class FormatResultTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatResultTextTest, WritesSevenSignificantDigits) {
    EXPECT_EQ(FormatResultText(GetParam().value, GetParam().divisor), GetParam().text)
        << GetParam().value;
}

// A value that is not negative starts with a blank, a negative one with a minus, and -0 prints as
// " 0". Exponents carry a sign and at least two digits, as in E+07 and E-05. 12345665 and 12345675
// are exact ties at the seventh digit and go to the even digits 6 and 8; 16777215 likewise becomes
// 1.677722E+07.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatResultTextTest,
    ::testing::Values(
        FormatCase{0.0f, 100, " 0"}, FormatCase{-0.0f, 100, " 0"}, FormatCase{0.0f, 1, " 0"},
        FormatCase{160.9344024658203125f, 100, " 1.609344"},
        FormatCase{-160.9344024658203125f, 100, "-1.609344"},
        // The digits are those of the single quotient, not a double one.
        FormatCase{6666.66650390625f, 100, " 66.66666"},
        FormatCase{748.9151611328125f, 100, " 7.489151"},
        // Trailing zeros and a trailing point go.
        FormatCase{984251.9375f, 100, " 9842.52"}, FormatCase{360000.0f, 100, " 3600"},
        FormatCase{50.0f, 100, " 0.5"},
        // Plain notation for exponents -4 to 6, exponent notation beyond.
        FormatCase{9999999.0f, 1, " 9999999"}, FormatCase{12345678.0f, 1, " 1.234568E+07"},
        FormatCase{0.0001f, 1, " 0.0001"}, FormatCase{0.00001f, 1, " 1E-05"},
        FormatCase{3.3963308642470637e38f, 100, " 3.396331E+36"},
        FormatCase{1.518663511e-35f, 100, " 1.518663E-37"}, FormatCase{-2e9f, 100, "-2E+07"},
        FormatCase{std::numeric_limits<float>::max(), 1, " 3.402823E+38"},
        FormatCase{std::numeric_limits<float>::denorm_min(), 1, " 1.401298E-45"},
        // Halfway between two seven-digit numbers the exact single decides, then even.
        FormatCase{0.5f, 1, " 0.5"}, FormatCase{16777215.0f, 1, " 1.677722E+07"},
        FormatCase{1.25f, 1, " 1.25"}, FormatCase{9.99999949f, 1, " 9.999999"},
        FormatCase{8388609.0f, 1, " 8388609"}, FormatCase{12345675.0f, 1, " 1.234568E+07"},
        FormatCase{12345665.0f, 1, " 1.234566E+07"}));

TEST(RoundToSignificantDigitsTest, KeepsTheLiteralADoubleWouldBeWrittenAs) {
    // Whatever bits the double product carries, cutting it to 15 digits yields the double written
    // as 160.9344.
    EXPECT_EQ(RoundToSignificantDigits(100.0 * 1609.344 / 1000.0, 15), 160.9344);
    EXPECT_EQ(RoundToSignificantDigits(100.0 * 1e-18 / 9.4605315607986e15, 15),
              1.05702305792592e-32);
    // A digit count of 0 returns the value unrounded.
    EXPECT_EQ(RoundToSignificantDigits(2.0 / 3.0, 0), 2.0 / 3.0);
}

// Worked out in double, these quotients would round to the neighbouring 15-digit literal.
TEST(SizeRuleFactorTest, HoldsTheCorrectlyRoundedQuotient) {
    EXPECT_EQ(SizeRuleFactor(100, 1e-18, 1.49597871e11, 15), 6.68458710886333e-28);
    EXPECT_EQ(SizeRuleFactor(100, 0.0562495462301, 89.9999942791, 15), 0.0624994997840377);
    EXPECT_EQ(SizeRuleFactor(100, 4184000000.659, 4.190020005041, 15), 99856325163.7282);
    EXPECT_EQ(SizeRuleFactor(100, 1609.344, 1000, 15), 160.9344);
    // With digit count 0, the plain quotient comes back, as with RoundToSignificantDigits.
    EXPECT_EQ(SizeRuleFactor(1, 1, 3, 0), 1.0 / 3.0);
}

TEST(SizeRuleFactorTest, GivesAFactorOnlyWellInsideTheDoubleRange) {
    // A zero on either side gives no factor, and neither do quotients that are far too small or
    // too large; 1e-104 over 1 is still accepted.
    EXPECT_TRUE(SizeRuleGivesFactor(100, 1e-18, 9.4605315607986e15));
    EXPECT_TRUE(SizeRuleGivesFactor(1, 1e-104, 1));
    EXPECT_FALSE(SizeRuleGivesFactor(100, 0, 1));
    EXPECT_FALSE(SizeRuleGivesFactor(100, 1, 0));
    EXPECT_FALSE(SizeRuleGivesFactor(100, 0, 0));
    EXPECT_FALSE(SizeRuleGivesFactor(1, 1e-200, 1e200));
    EXPECT_FALSE(SizeRuleGivesFactor(1, 1e300, 1e-10));
}

} // namespace
} // namespace vc
