/*
 * Drives the conversion core directly on a three-unit family, kFixture, whose pairs include an own
 * factor, a pair with no conversion and a formula; unlisted pairs use the size rule over the
 * units' sizes. ConversionTest keeps one QuantityFamily, one SourceSelection and one ResultValue
 * across calls as a window would, so the order of SelectSourceUnit and ConvertToTargetUnit calls
 * in each test matters. It also counts how often the input callback is read. The
 * QuantityFamilyTest cases check the size-rule factors as first worked out and the tables the
 * constructor rejects with std::invalid_argument.
 */
#include "core/conversion.h"
#include "core/number_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace vc {
namespace {

// The formula pair from B to C: input 4 is stored as 5, with no size-rule scaling.
double plusOne(double x) {
    return x + 1;
}

// A small family that holds each kind of pair: size rule, own factor, none and formula.
constexpr std::array kUnits{
    UnitItem{{"FromA", "From A", "A", "Unit A"}, {"ToA", "To A", "A", "A target"}, 1},
    UnitItem{{"FromB", "From B", "B", "Unit B"}, {"ToB", "To B", "B", "B target"}, 10},
    UnitItem{{"FromC", "From C", "C", "Unit C"}, {"ToC", "To C", "C", "C target"}, 1000},
};
// Unlisted pairs fall to the size rule, 100 times source size over target size. A to C gives 100 ×
// 1 / 1000 = 0.1.
constexpr std::array kPairs{ownFactor("FromA", "ToB", 12.5), noConversion("FromC", "ToA"),
                            formula("FromB", "ToC", plusOne)};
constexpr FamilyTable kFixture{.name = "fixture", .units = kUnits, .pairs = kPairs};

class ConversionTest : public ::testing::Test {
protected:
    // The input callback counts its calls, so a test can tell whether the core asked for input at
    // all.
    TargetConversion convertTo(std::size_t target, std::string input = "1") {
        return ConvertToTargetUnit(family_, selection_, target, result_, [&] {
            ++inputsRead_;
            return input;
        });
    }

    QuantityFamily family_{kFixture};
    SourceSelection selection_;
    // Starts at 0, as in a window that never converted. The shown text divides the stored value by
    // 100, so 250 shows as " 2.5".
    ResultValue result_ = 0;
    int inputsRead_ = 0;
};

// Ticking a source returns its label, unticks the previous source and re-enables that source's own
// target. Ticking the same unit again keeps it ticked.
TEST_F(ConversionTest, SelectingASourceTicksItAndDisablesItsOwnTarget) {
    EXPECT_EQ(SelectSourceUnit(family_, selection_, 1), "Unit B");
    EXPECT_TRUE(selection_.isSourceTicked(1));
    EXPECT_FALSE(selection_.isTargetEnabled(1));
    EXPECT_EQ(SelectSourceUnit(family_, selection_, 2), "Unit C");
    EXPECT_FALSE(selection_.isSourceTicked(1));
    EXPECT_TRUE(selection_.isTargetEnabled(1));
    EXPECT_FALSE(selection_.isTargetEnabled(2));
    EXPECT_EQ(SelectSourceUnit(family_, selection_, 2), "Unit C");
    EXPECT_TRUE(selection_.isSourceTicked(2));
}

TEST_F(ConversionTest, WithoutASourceTheKeptResultIsShownAndNothingIsRead) {
    result_ = 250;
    const auto conversion = convertTo(0);
    EXPECT_EQ(conversion.targetLabel, "A target");
    EXPECT_EQ(conversion.outcome, ConversionOutcome::Unconverted);
    EXPECT_EQ(conversion.resultText, " 2.5");
    EXPECT_EQ(inputsRead_, 0);
}

// 3 × 0.1 = 0.3 is stored and shown /100 as 0.003. Then 2 × 12.5 = 25 shows 0.25, and the formula
// stores 4 + 1. Each conversion reads input once, hence 3 reads.
TEST_F(ConversionTest, ConvertsBySizeRuleOwnFactorAndFormula) {
    SelectSourceUnit(family_, selection_, 0);
    EXPECT_EQ(convertTo(2, "3").resultText, " 0.003"); // 3 x 100 x 1 / 1000
    EXPECT_EQ(convertTo(1, "2").resultText, " 0.25");  // own factor 12.5
    SelectSourceUnit(family_, selection_, 1);
    const auto byFormula = convertTo(2, "4");
    EXPECT_EQ(byFormula.outcome, ConversionOutcome::Converted);
    EXPECT_EQ(result_, 5.0f);
    EXPECT_EQ(inputsRead_, 3);
}

// 8 × 12.5 stores 100. C has no conversion to A, so that 100 shows as " 1" and the typed 5 is
// ignored. The chain for target A holds only B: A is the same unit and C has no pair.
TEST_F(ConversionTest, APairWithoutConversionShowsTheKeptResult) {
    SelectSourceUnit(family_, selection_, 0);
    convertTo(1, "8");
    SelectSourceUnit(family_, selection_, 2);
    const auto conversion = convertTo(0, "5");
    EXPECT_EQ(conversion.outcome, ConversionOutcome::Unconverted);
    EXPECT_EQ(conversion.resultText, " 1");
    EXPECT_EQ(family_.sourceChain(0), (SourceChain{1}));
}

TEST_F(ConversionTest, OverflowKeepsTheResultAndGivesNoText) {
    SelectSourceUnit(family_, selection_, 0);
    convertTo(1, "8");
    // 1e40 × 0.1 is beyond the float range, so the stored 100 from the earlier conversion stays. A
    // 400-digit input is beyond even the double range.
    const auto conversion = convertTo(2, "1e40");
    EXPECT_EQ(conversion.targetLabel, "C target");
    EXPECT_EQ(conversion.outcome, ConversionOutcome::Overflow);
    EXPECT_TRUE(conversion.resultText.empty());
    EXPECT_EQ(result_, 100.0f);
    EXPECT_EQ(convertTo(2, std::string(400, '9')).outcome, ConversionOutcome::Overflow);
}

// Size-rule factors are worked out on first use; each must be the one SizeRuleFactor gives,
// over the units' sizes or over a pair's own sizes, whichever pair is asked for first.
TEST(QuantityFamilyTest, SizeRuleFactorsAreTheRoundedQuotientsWhenFirstUsed) {
    // SizeRuleFactor(100, 1, 3, 15) rounds 100/3 to fifteen significant digits, giving
    // 33.3333333333333.
    static constexpr std::array thirds{UnitItem{{"FromA", "", "", ""}, {"ToA", "", "", ""}, 1},
                                       UnitItem{{"FromB", "", "", ""}, {"ToB", "", "", ""}, 3},
                                       UnitItem{{"FromC", "", "", ""}, {"ToC", "", "", ""}, 7}};
    // The pair's own sizes 2 and 3 replace C's 7, and this pair is asked for first.
    static constexpr std::array ownSizePairs{ownSizes("FromC", "ToB", 2, 3)};
    static constexpr FamilyTable table{
        .name = "thirds", .units = thirds, .pairs = ownSizePairs, .factorDigits = 15};
    const QuantityFamily family{table};
    EXPECT_EQ(family.conversion(2, 1).factor, SizeRuleFactor(100, 2, 3, 15));
    EXPECT_EQ(family.conversion(0, 1).factor, SizeRuleFactor(100, 1, 3, 15));
    EXPECT_EQ(family.conversion(0, 1).factor, 33.3333333333333);
    // A pair listed nowhere still reports OwnFactor, carrying the size-rule factor over the units'
    // sizes 3 and 7.
    EXPECT_EQ(family.conversion(1, 2).kind, PairKind::OwnFactor);
    EXPECT_EQ(family.conversion(1, 2).factor, SizeRuleFactor(100, 3, 7, 15));
    EXPECT_EQ(family.sourceChain(1), (SourceChain{0, 2}));
}

TEST(QuantityFamilyTest, RejectsTablesThatNameUnknownItems) {
    static constexpr std::array badPairs{ownFactor("FromA", "ToZ", 1)};
    static constexpr FamilyTable bad{.name = "bad", .units = kUnits, .pairs = badPairs};
    EXPECT_THROW(QuantityFamily{bad}, std::invalid_argument);
    static constexpr std::array sizeless{UnitItem{{"FromA", "", "", ""}, {"ToA", "", "", ""}, 0},
                                         UnitItem{{"FromB", "", "", ""}, {"ToB", "", "", ""}, 0}};
    static constexpr FamilyTable noSizes{.name = "sizeless", .units = sizeless};
    EXPECT_THROW(QuantityFamily{noSizes}, std::invalid_argument);
    static constexpr std::array farApart{
        UnitItem{{"FromA", "", "", ""}, {"ToA", "", "", ""}, 1e-200},
        UnitItem{{"FromB", "", "", ""}, {"ToB", "", "", ""}, 1},
        UnitItem{{"FromC", "", "", ""}, {"ToC", "", "", ""}, 1e200}};
    static constexpr FamilyTable outOfRange{.name = "far apart", .units = farApart};
    // 100 × 1e200 / 1e-200 is beyond the double range, and its inverse falls below it. Only C to A
    // and A to C are that far apart, which the bridged table gives factors of their own.
    EXPECT_THROW(QuantityFamily{outOfRange}, std::invalid_argument);
    // The one pair beyond the range has a factor of its own: the table holds.
    static constexpr std::array bridged{ownFactor("FromC", "ToA", 1), ownFactor("FromA", "ToC", 1)};
    static constexpr FamilyTable withOwnFactors{
        .name = "bridged", .units = farApart, .pairs = bridged};
    EXPECT_NO_THROW(QuantityFamily{withOwnFactors});
    static constexpr std::array notANumber{UnitItem{{"FromA", "", "", ""}, {"ToA", "", "", ""}, 1},
                                           UnitItem{{"FromB", "", "", ""},
                                                    {"ToB", "", "", ""},
                                                    std::numeric_limits<double>::quiet_NaN()}};
    static constexpr FamilyTable nanSize{.name = "nan", .units = notANumber};
    // A NaN size is rejected like a zero one, and so is a zero among a pair's own sizes.
    EXPECT_THROW(QuantityFamily{nanSize}, std::invalid_argument);
    static constexpr std::array zeroSize{ownSizes("FromA", "ToB", 0, 1)};
    static constexpr FamilyTable zeroOwnSize{.name = "zero", .units = kUnits, .pairs = zeroSize};
    EXPECT_THROW(QuantityFamily{zeroOwnSize}, std::invalid_argument);
}

} // namespace
} // namespace vc
