/*
 * Defines the dew point chart as constant data: twelve rows of twelve cells, the last character
 * column of each temperature column, the title and foot texts, and two rules. All of it is
 * gathered into one ChartTable, handed out by reference.
 */
#include "chart_table.h"

#include <array>

namespace vc::charts {
namespace {

// Columns stand five characters apart. With x0 = 10, the last column, 66, ends at pixel 10 + 67·8
// - 1 = 545, where the rules end.
constexpr std::array<int, 12> kLastColumns{11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61, 66};

using Cells = std::array<std::optional<int>, 12>;

// Rows: Celsius, Fahrenheit, then relative humidity 10 to 100 percent.
constexpr std::array<Cells, 12> kCells{{
    {-23, -18, -12, -7, -1, 4, 10, 16, 21, 27, 32, 38},
    {-10, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
    {-51, -44, -36, -28, -20, -12, -5, 3, 11, 18, 26, 33},
    {-40, -31, -23, -15, -6, 2, 10, 19, 27, 35, 44, 52},
    {-33, -24, -15, -7, 2, 11, 20, 28, 37, 46, 54, 63},
    {-28, -19, -10, -1, 8, 17, 26, 35, 44, 53, 62, 71},
    {-24, -14, -5, 4, 14, 23, 32, 41, 51, 60, 69, 78},
    {-20, -11, -1, 8, 18, 27, 37, 46, 56, 65, 75, 84},
    {-17, -7, 2, 12, 21, 31, 41, 50, 60, 70, 79, 89},
    {-14, -5, 5, 15, 25, 34, 44, 54, 64, 73, 83, 93},
    {-12, -2, 8, 17, 27, 37, 47, 57, 67, 77, 87, 97},
    {-10, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
}};

constexpr std::array kRows{
    ChartRow{1, "", "C", kCells[0]},    ChartRow{3, "", "F", kCells[1]},
    ChartRow{5, "", "10", kCells[2]},   ChartRow{6, "", "20", kCells[3]},
    ChartRow{7, "", "30", kCells[4]},   ChartRow{8, "", "40", kCells[5]},
    ChartRow{9, "", "50", kCells[6]},   ChartRow{10, "", "60", kCells[7]},
    ChartRow{11, "", "70", kCells[8]},  ChartRow{12, "", "80", kCells[9]},
    ChartRow{13, "", "90", kCells[10]}, ChartRow{14, "", "100", kCells[11]},
};

constexpr std::array kTexts{
    TextLine{0, "Dew Point Factor (Values = Degrees Fahrenheit)"},
    TextLine{2, "Temperature"},
    TextLine{16, "Percent"},
    TextLine{17, "Relative Humidity"},
};

constexpr std::array kRules{Rule{83, 9, 545}, Rule{259, 9, 545}};

constexpr ChartTable kDewPoint{565, 298, 10, 8, kLastColumns, kTexts, kRows, kRules};

} // namespace

const ChartTable& dewPointChart() {
    return kDewPoint;
}

} // namespace vc::charts
