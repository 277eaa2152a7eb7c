/*
 * Lays a chart's texts, row labels, bars and values into text lines, growing lines and columns as
 * needed. A later write overwrites any characters already in the same cells.
 */
#include "chart_table.h"

#include <algorithm>

namespace vc::charts {
namespace {

void put(std::vector<std::string>& grid, int line, int firstColumn, std::string_view text) {
    const auto row = static_cast<std::size_t>(line);
    if (grid.size() <= row)
        grid.resize(row + 1);
    std::string& cells = grid[row];
    const auto first = static_cast<std::size_t>(firstColumn);
    // Padding with blanks makes every gap before the text read as empty cells.
    if (cells.size() < first + text.size())
        cells.resize(first + text.size(), ' ');
    std::ranges::copy(text, cells.begin() + firstColumn);
}

void putRightAligned(std::vector<std::string>& grid, int line, int lastColumn,
                     std::string_view text) {
    // The first column is lastColumn + 1 - length. For example, "100" ending at column 5 starts at
    // column 3.
    put(grid, line, lastColumn + 1 - static_cast<int>(text.size()), text);
}

} // namespace

std::vector<std::string> chartTextGrid(const ChartTable& chart) {
    std::vector<std::string> grid;
    for (const TextLine& text : chart.texts)
        put(grid, text.line, 0, text.text);
    for (const ChartRow& row : chart.rows) {
        putRightAligned(grid, row.line, kLeftLabelColumn, row.leftLabel);
        putRightAligned(grid, row.line, kLabelColumn, row.label);
        put(grid, row.line, kBarColumn, "|");
        // Only present values are written, and a blank cell leaves its columns blank. For example,
        // the dew point value -51 in column 0 fills columns 9 to 11.
        for (std::size_t column = 0; column < row.values.size(); ++column)
            if (const auto value = row.values[column])
                putRightAligned(grid, row.line, chart.valueLastColumns[column],
                                std::to_string(*value));
    }
    return grid;
}

} // namespace vc::charts
