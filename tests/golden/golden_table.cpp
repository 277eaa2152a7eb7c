/*
 * Builds a golden table of conversions: for every category window, family and ordered pair of
 * distinct units, one row naming the pair, its rule, and the text each fixed input shows after
 * conversion. formatTable writes the rows as tab-separated lines under a header. compareWithGolden
 * parses that text back, indexes its lines by pair, and reports malformed or repeated lines,
 * differing values, and pairs found on only one side. Rows are compared as text, so doubles are
 * written in shortest round-trip form, making equal text mean equal value.
 */
#include "golden_table.h"

#include "core/window_tables.h"
#include "families/category_tables.h"
#include "tests/core/conversion_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

namespace vc::golden {
namespace {

// The shortest text that reads back as exactly this double, so equal texts mean equal bits.
std::string roundTrip(double value) {
    // 32 characters leave room for the longest shortest form of a double; to_chars does not
    // null-terminate, so the string ends at written.ptr.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

// The rule and value columns of one pair.
std::array<std::string, 2> ruleOf(const PairConversion& pair) {
    switch (pair.kind) {
    case PairKind::OwnFactor:
        return {"factor", roundTrip(pair.factor)};
    case PairKind::Formula:
        // A formula is pinned by its values at 0 and 1, so any change that moves either value
        // shows up; f(x)=2x+1 would read f(0)=1 f(1)=3.
        return {"formula",
                "f(0)=" + roundTrip(pair.apply(0)) + " f(1)=" + roundTrip(pair.apply(1))};
    case PairKind::NoConversion:
        // NoConversion falls through to the "none" row, which also covers any kind not listed.
        break;
    }
    return {"none", "-"};
}

GoldenRow rowOf(std::string_view window, const QuantityFamily& family, std::size_t source,
                std::size_t target) {
    // The leading fields are filled in column order; the fields from kLeadingColumns.size() on
    // hold one convertText result per entry of kInputs.
    const auto [rule, value] = ruleOf(family.conversion(source, target));
    GoldenRow row{std::string(window),
                  std::string(family.name()),
                  std::string(family.unit(source).source.name),
                  std::string(family.unit(target).target.name),
                  rule,
                  value,
                  std::string(family.unit(source).source.label),
                  std::string(family.unit(target).target.label)};
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        row[kLeadingColumns.size() + i] = testing::convertText(family, source, kInputs[i], target);
    return row;
}

// Gives the window, family and source unit, then an arrow to the target unit, for use in messages.
std::string pairName(const GoldenRow& row) {
    return row[0] + ' ' + row[1] + ' ' + row[2] + " -> " + row[3];
}

// Joins the same four columns with tabs, which no field read by split can contain.
std::string pairKey(const GoldenRow& row) {
    return row[0] + '\t' + row[1] + '\t' + row[2] + '\t' + row[3];
}

// Puts a tab before every field but the first, judged by address so that equal texts do not
// matter; an empty list gives an empty line.
std::string joinFields(const auto& fields) {
    std::string line;
    for (const auto& field : fields)
        line.append(&field == &fields.front() ? "" : "\t").append(field);
    return line;
}

// Always gives at least one part: an empty text gives one empty part, and "a\tb\t" splits into a,
// b and an empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string headerLine() {
    std::vector<std::string> names;
    for (std::size_t c = 0; c < std::tuple_size_v<GoldenRow>; ++c)
        names.push_back(columnName(c));
    return joinFields(names);
}

// A golden line read into its fields, and whether a live row has claimed it.
struct GoldenLine {
    std::size_t lineNumber;
    GoldenRow row;
    bool matched = false;
};

} // namespace

std::string columnName(std::size_t column) {
    // Leading columns keep their fixed names; each later column is named shows(input) after the
    // input it converts.
    if (column < kLeadingColumns.size())
        return std::string(kLeadingColumns[column]);
    return "shows(" + std::string(kInputs[column - kLeadingColumns.size()]) + ")";
}

// Rows come out by category, then family, then source and target unit; a family of n units gives
// n*(n-1) rows, so 3 units give 6.
std::vector<GoldenRow> liveRows() {
    std::vector<GoldenRow> rows;
    for (const CategoryId id : kAllCategories) {
        const WindowTables tables(categoryTable(id));
        for (const QuantityFamily& family : tables.families())
            for (std::size_t source = 0; source < family.unitCount(); ++source)
                for (std::size_t target = 0; target < family.unitCount(); ++target)
                    if (source != target)
                        rows.push_back(rowOf(tables.windowName(), family, source, target));
    }
    return rows;
}

std::string formatTable(const std::vector<GoldenRow>& rows) {
    // Every line ends in a newline, including the header; compareWithGolden skips the blank part
    // this leaves at the end.
    std::string text = headerLine() + '\n';
    for (const GoldenRow& row : rows)
        text += joinFields(row) + '\n';
    return text;
}

std::vector<std::string> compareWithGolden(std::string_view golden,
                                           const std::vector<GoldenRow>& live) {
    std::vector<std::string> differences;
    std::vector<GoldenLine> lines;
    std::unordered_map<std::string, std::size_t> lineOfPair;
    const std::vector<std::string_view> texts = split(golden, '\n');
    // split never returns an empty list, so front exists; an empty golden text fails this header
    // check.
    if (texts.front() != headerLine())
        differences.push_back("line 1: the header is not \"" + headerLine() + "\"");
    for (std::size_t i = 1; i < texts.size(); ++i) {
        // Blank lines are skipped, including the one after the final newline.
        if (texts[i].empty())
            continue;
        const std::vector<std::string_view> fields = split(texts[i], '\t');
        // Lines are counted from 1, so texts[i] is reported as line i + 1.
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        if (fields.size() != std::tuple_size_v<GoldenRow>) {
            differences.push_back(where + std::to_string(fields.size()) + " fields, not " +
                                  std::to_string(std::tuple_size_v<GoldenRow>));
            continue;
        }
        GoldenLine line{i + 1, {}};
        std::copy(fields.begin(), fields.end(), line.row.begin());
        // The first line for a pair is kept; later ones are reported and dropped, so live rows are
        // compared against the first.
        if (!lineOfPair.emplace(pairKey(line.row), lines.size()).second) {
            differences.push_back(where + pairName(line.row) + " is listed twice");
            continue;
        }
        lines.push_back(std::move(line));
    }

    for (const GoldenRow& row : live) {
        const auto found = lineOfPair.find(pairKey(row));
        if (found == lineOfPair.end()) {
            differences.push_back(pairName(row) + ": in the tables, not in the golden table");
            continue;
        }
        GoldenLine& line = lines[found->second];
        line.matched = true;
        // Comparison starts at kPairColumns, and each differing column is reported with both texts
        // and the golden line number.
        for (std::size_t c = kPairColumns; c < row.size(); ++c)
            if (row[c] != line.row[c])
                differences.push_back(pairName(row) + ": " + columnName(c) + " is \"" + row[c] +
                                      "\" in the tables, \"" + line.row[c] + "\" on line " +
                                      std::to_string(line.lineNumber) + " of the golden table");
    }
    // Golden lines that no live row claimed are pairs the tables no longer produce.
    for (const GoldenLine& line : lines)
        if (!line.matched)
            differences.push_back(pairName(line.row) + ": on line " +
                                  std::to_string(line.lineNumber) +
                                  " of the golden table, not in the tables");
    // An empty list means the golden text and the live rows agree.
    return differences;
}

} // namespace vc::golden
