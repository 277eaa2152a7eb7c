// Every ordered pair of units of every family, held to the golden table kept beside this
// test: a changed size, factor, formula, item name or label fails it, naming the pair.

#include "golden_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vc::golden {
namespace {

// Streams the whole file into a string. A file that cannot be opened gives no characters, so the
// result is empty, and the test below reports that as unreadable.
std::string readFile(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The differences, one per line; a changed unit touches every pair it is in, so only the
// first ones are listed.
std::string listed(const std::vector<std::string>& differences) {
    // The cap on listed lines. For example, 45 differences print the first 40, then "and 5 more".
    constexpr std::size_t kShown = 40;
    std::string text;
    for (std::size_t i = 0; i < differences.size() && i < kShown; ++i)
        text += differences[i] + '\n';
    if (differences.size() > kShown)
        text += "and " + std::to_string(differences.size() - kShown) + " more\n";
    return text;
}

// Reads the golden table from the path the build gives as VC_GOLDEN_TABLE. The ASSERT stops the
// test on an unreadable file, so it is not reported as every pair missing.
TEST(GoldenTableTest, EveryPairConvertsAsTheGoldenTableSays) {
    const std::string golden = readFile(VC_GOLDEN_TABLE);
    ASSERT_FALSE(golden.empty()) << "cannot read " << VC_GOLDEN_TABLE;
    const std::vector<std::string> differences = compareWithGolden(golden, liveRows());
    EXPECT_TRUE(differences.empty())
        << differences.size() << " differences from " << VC_GOLDEN_TABLE
        << "; if the change is meant, regenerate the file with write_golden_table and review "
           "its diff\n"
        << listed(differences);
}

// The comparison itself, on a golden text of two pairs that one edit makes wrong.
const std::vector<GoldenRow> kTwoPairs{
    {"frmX", "fam", "FromA", "ToB", "factor", "2", "A", "B", " 2", "-1.530864"},
    {"frmX", "fam", "FromB", "ToA", "factor", "0.5", "B", "A", " 0.5", "-0.3827161"},
};

// formatTable({}) is the header line alone. Cutting its length off a one-row table leaves just
// that row's line, with its newline.
std::string lineOf(const GoldenRow& row) {
    return formatTable({row}).substr(formatTable({}).size());
}

// Takes the row by value, so kTwoPairs stays unchanged while one column is replaced and the row
// formatted.
std::string withField(GoldenRow row, std::size_t column, std::string value) {
    row[column] = std::move(value);
    return lineOf(row);
}

// One comparison scenario: a name shown on failure, the golden text, and the differences expected
// in the order compareWithGolden gives them.
struct ComparisonCase {
    const char* name;
    std::string golden;
    std::vector<std::string> differences;
};

TEST(GoldenTableTest, AComparisonNamesThePairAndWhatDiffers) {
    const std::string header = formatTable({});
    const std::string first = lineOf(kTwoPairs[0]);
    const std::string second = lineOf(kTwoPairs[1]);
    const ComparisonCase cases[] = {
        {"the same", header + first + second, {}},
        {"a factor",
         header + withField(kTwoPairs[0], 5, "2.0000000000000004") + second,
         {"frmX fam FromA -> ToB: value is \"2\" in the tables, \"2.0000000000000004\" on line "
          "2 of the golden table"}},
        {"a label",
         header + first + withField(kTwoPairs[1], 7, "A "),
         {"frmX fam FromB -> ToA: target label is \"A\" in the tables, \"A \" on line 3 of "
          "the golden table"}},
        {"a shown text",
         header + first + withField(kTwoPairs[1], 9, "-0.3827162"),
         {"frmX fam FromB -> ToA: shows(-0.7654321) is \"-0.3827161\" in the tables, "
          "\"-0.3827162\" on line 3 of the golden table"}},
        {"an item name",
         header + withField(kTwoPairs[0], 2, "FromAA") + second,
         {"frmX fam FromA -> ToB: in the tables, not in the golden table",
          "frmX fam FromAA -> ToB: on line 2 of the golden table, not in the tables"}},
        {"a line cut short",
         header + first + second.substr(0, second.rfind('\t')) + '\n',
         {"line 3: 9 fields, not 10",
          "frmX fam FromB -> ToA: in the tables, not in the golden table"}},
        {"a pair twice",
         header + first + second + first,
         {"line 4: frmX fam FromA -> ToB is listed twice"}},
        {"the header",
         "window\n" + first + second,
         {"line 1: the header is not \"" + header.substr(0, header.size() - 1) + "\""}},
    };
    // EXPECT_EQ compares whole vectors, so the count, wording and order of the differences must
    // all match.
    for (const ComparisonCase& c : cases)
        EXPECT_EQ(compareWithGolden(c.golden, kTwoPairs), c.differences) << c.name;
}

} // namespace
} // namespace vc::golden
