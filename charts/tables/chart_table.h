#pragma once
// The weather charts as data: each is a fixed table of whole degrees Fahrenheit set in a
// bold fixed-pitch font on a grid of character cells, with a few black rules. Nothing
// here draws; chart_picture.h turns a table into a picture.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vc::charts {

// Character cells are 8 pixels wide and 16 high; capitals and digits are 8 pixels high
// from the top of their line.
inline constexpr int kCellWidth = 8;
inline constexpr int kLineHeight = 16;
inline constexpr int kCapitalHeight = 8;
inline constexpr int kLeftLabelColumn = 1;
inline constexpr int kLabelColumn = 5;
inline constexpr int kBarColumn = 6;

// A text that starts in column 0 of its line: the title, "Temperature", the foot lines.
struct TextLine {
    int line;
    std::string_view text;
};

// One row of the table: its label ending in column 5 (the wind chill chart puts a second
// label, ending in column 1, before it), the bar, then its values from the leftmost
// temperature column on. A blank cell has no value.
struct ChartRow {
    int line;
    std::string_view leftLabel;
    std::string_view label;
    std::span<const std::optional<int>> values;
};

// A one-pixel black rule across the picture, x1 to x2 inclusive.
struct Rule {
    int y;
    int x1;
    int x2;
};

struct ChartTable {
    int width; // picture size in pixels
    int height;
    int x0; // pixel place of character column 0 and of the top of line 0
    int y0;
    std::span<const int> valueLastColumns; // per temperature column: its values' last column
    std::span<const TextLine> texts;
    std::span<const ChartRow> rows; // the Celsius and Fahrenheit rows, then the data
    std::span<const Rule> rules;
};

// The chart's text as lines of characters, one string per text line (0 up to the last
// line used), each character standing in its column; blanks are empty cells.
std::vector<std::string> chartTextGrid(const ChartTable& chart);

const ChartTable& dewPointChart();
const ChartTable& heatIndexChart();
const ChartTable& windChillChart();

} // namespace vc::charts
