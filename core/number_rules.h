#pragma once
// The three number rules every conversion passes through: how the input box is read,
// how a product is kept in single precision, and how a kept value is written out.

#include "family_data.h"

#include <string>
#include <string_view>

namespace vc {

// Reads the leading decimal number of an input text: optional blanks and tabs, an
// optional sign, digits with at most one point, and an optional exponent. A text without
// such a number reads as 0; a number beyond the double range reads as an infinity.
double ReadInputNumber(std::string_view text);

// Rounds the product to the nearest single and stores it. Returns false, storing nothing,
// when the product lies beyond the single range (or is not a number at all).
bool StoreResultValue(double product, ResultValue& result);

// The result box text: a blank or "-", then the value / divisor (a single-precision
// division) with at most seven significant digits, in exponent form outside 1E-4..9999999.
std::string FormatResultText(ResultValue value, DisplayDivisor divisor);

// The double that the value, written as a literal of the given number of significant digits
// (all of them when digits is 0), reads back as.
double RoundToSignificantDigits(long double value, int digits);

// The size rule: divisor x source size / target size, worked out in extended precision and
// held as a literal of the given number of significant digits.
double SizeRuleFactor(DisplayDivisor divisor, UnitSize source, UnitSize target, int digits);

// Whether the size rule gives a usable factor for these sizes: a quotient well inside the
// range of normal doubles, so that its literal, of any number of digits, reads back as a
// finite non-zero double. Cheap: it checks a table without rounding any factor.
bool SizeRuleGivesFactor(DisplayDivisor divisor, UnitSize source, UnitSize target);

} // namespace vc
