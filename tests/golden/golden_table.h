#pragma once
// The golden table of unit pairs: every ordered pair of two different units of every family
// of the nine category windows, one tab-separated line each, with what the pair does and
// the result box text it gives. write_golden_table writes it from the live tables; the
// golden table test holds the live tables to the file.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vc::golden {

// The two input box texts every pair converts: a plain 1, and a negative number of seven
// digits below 1, which no factor can carry beyond the single range when 1 does not.
inline constexpr std::array<std::string_view, 2> kInputs{"1", "-0.7654321"};

// window, family, source item, target item: these four name the pair. Then the rule:
// "factor" with its value written as the shortest text that reads back as the same double;
// "formula" with its results for 0 and 1, written the same way; or "none" with "-". Then
// the source item's and the target item's UnitLabel. Then, one column per input, the result
// box text, converted in a family whose ResultValue starts at 0, so a pair with no
// conversion shows " 0"; "<overflow>" where the product lies beyond the single range.
inline constexpr std::array<std::string_view, 8> kLeadingColumns{
    "window", "family", "source", "target", "rule", "value", "source label", "target label"};
inline constexpr std::size_t kPairColumns = 4;

using GoldenRow = std::array<std::string, kLeadingColumns.size() + kInputs.size()>;

// A column's name as the header line writes it: the input columns are "shows(1)" and so on.
std::string columnName(std::size_t column);

// Every pair of the live tables, in the tables' order: the windows as the program lists
// them, the families as each window lists them, then source and target in unit order.
std::vector<GoldenRow> liveRows();

// The header line and one line per row, each ending in a newline.
std::string formatTable(const std::vector<GoldenRow>& rows);

// Where the golden text and the live rows disagree, one line per difference that names the
// pair ("frmLength length FromRods -> ToMiles") or the line that cannot be read; empty when
// they agree.
std::vector<std::string> compareWithGolden(std::string_view golden,
                                           const std::vector<GoldenRow>& live);

} // namespace vc::golden
