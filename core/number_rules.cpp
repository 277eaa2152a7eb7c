/*
 * Reads, stores and prints numbers. Input text is parsed into a double, reading a leading number
 * and ignoring what follows. Products are checked against the float range before being stored as a
 * ResultValue. Results are printed at seven significant digits after a sign column, and size-rule
 * factors are rounded to a given digit count.
 */
#include "number_rules.h"

#include <array>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vc {
namespace {

// The largest finite float, held as a double for the range check in StoreResultValue.
constexpr double kLargestSingle = 3.4028234663852886e38;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number's characters after the sign: digits and one point, then an exponent only
// when a letter E, an optional sign and at least one digit follow.
std::size_t numberLength(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // Without a digit there is no number, even if a point or an exponent follows: "." and ".E5"
    // both measure 0.
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        // An E with no digit after it stays outside the number, so "12E" and "12E+" both measure 2
        // and read as 12.
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Parses a number that from_chars reports as out of range: the C library, in the C
// locale whatever the user's, rounds it to an infinity, a subnormal or zero as IEEE asks.
double parseOutOfRange(std::string_view number) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string copy(number);
    return strtod_l(copy.c_str(), nullptr, cLocale);
}

} // namespace

double ReadInputNumber(std::string_view text) {
    std::size_t i = 0;
    // Only spaces and tabs are skipped. Any other leading character leaves no number and reads as
    // 0, while characters after the number are ignored: "  -3.5kg" reads -3.5.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Only one sign is taken, so "--3" leaves an empty number and reads 0.
    const std::string_view number = text.substr(i, numberLength(text.substr(i)));
    if (number.empty())
        return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars gives no usable value when out of range, so the text is parsed again. "1E400"
    // becomes infinity, which StoreResultValue then refuses.
    if (error == std::errc::result_out_of_range)
        value = parseOutOfRange(number);
    // A signed zero reads as plain 0.
    return negative ? 0.0 - value : value + 0.0;
}

bool StoreResultValue(double product, ResultValue& result) {
    // The negated test makes NaN fail along with infinities and magnitudes beyond the largest
    // float.
    if (!(std::fabs(product) <= kLargestSingle))
        return false;
    result = static_cast<float>(product);
    return true;
}

std::string FormatResultText(ResultValue value, DisplayDivisor divisor) {
    // A divisor of 1 skips the division. Otherwise, 150 with divisor 100 shows as 1.5.
    const float shown = divisor == 1.0f ? value : value / divisor;
    std::array<char, 32> buffer{};
    // The first character is a sign column, '-' or a blank, so negative zero prints as " 0". For
    // example, 1.5 gives " 1.5", and 1e10 gives " 1E+10" once the 'e' is raised below.
    buffer[0] = std::signbit(shown) && shown != 0.0f ? '-' : ' ';
    const auto [end, error] = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(),
                                            std::fabs(shown), std::chars_format::general, 7);
    std::string text(buffer.data(), end);
    if (const auto e = text.find('e'); e != std::string::npos)
        text[e] = 'E';
    return text;
}

double RoundToSignificantDigits(long double value, int digits) {
    // Zero, infinities, NaN and a digit count of 0 or less pass through unrounded.
    if (digits <= 0 || value == 0.0L || !std::isfinite(value))
        return static_cast<double>(value);
    std::array<char, 64> buffer{};
    // Scientific notation with digits - 1 decimals keeps that many significant digits. For
    // example, 1/3 at 3 digits prints "3.33e-01" and reads back as 0.333.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, digits - 1);
    double rounded = 0;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return rounded;
}

namespace {

long double sizeRuleQuotient(DisplayDivisor divisor, UnitSize source, UnitSize target) {
    // The quotient is worked in long double: divisor 100, source 0.3048 and target 1 give 30.48.
    return static_cast<long double>(divisor) * source / target;
}

} // namespace

double SizeRuleFactor(DisplayDivisor divisor, UnitSize source, UnitSize target, int digits) {
    return RoundToSignificantDigits(sizeRuleQuotient(divisor, source, target), digits);
}

bool SizeRuleGivesFactor(DisplayDivisor divisor, UnitSize source, UnitSize target) {
    const long double magnitude = std::fabs(sizeRuleQuotient(divisor, source, target));
    // A zero source or target, or a quotient beyond 1e300 either way, falls outside this band and
    // gives no factor. NaN fails both comparisons.
    return magnitude >= 1e-300L && magnitude <= 1e300L;
}

} // namespace vc
