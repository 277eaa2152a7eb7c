/*
 * Defines the heat index chart as constant data. It has eleven temperature columns and thirteen
 * rows: Celsius, Fahrenheit, then humidity 0 to 100 in steps of 10. Its upper-right cells are
 * blank, and it is returned as one ChartTable by reference.
 */
#include "chart_table.h"

#include <array>

namespace vc::charts {
namespace {

// Columns stand five characters apart, starting one column further left than in the dew point
// chart. With x0 = 7, the last column, 60, ends at pixel 7 + 61·8 - 1 = 494, where the rules end.
constexpr std::array<int, 11> kLastColumns{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};

using Cells = std::array<std::optional<int>, 11>;
// Naming nullopt keeps the rows lined up. chartTextGrid skips a blank cell, so nothing is drawn
// there.
constexpr std::nullopt_t kBlank = std::nullopt;

// Rows: Celsius, Fahrenheit, then relative humidity 0 to 100 percent; the hot and humid
// corner of the table has no values.
constexpr std::array<Cells, 13> kCells{{
    {21, 24, 27, 29, 32, 35, 38, 41, 43, 46, 49},
    {70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120},
    {63, 69, 76, 80, 84, 88, 92, 95, 99, 103, 107},
    {65, 71, 77, 81, 86, 90, 95, 99, 104, 110, 116},
    {66, 72, 78, 82, 87, 93, 98, 105, 112, 120, 130},
    {67, 73, 79, 84, 89, 96, 103, 112, 123, 138, 158},
    {68, 74, 80, 85, 92, 100, 109, 123, 142, 165, kBlank},
    {69, 75, 80, 87, 95, 105, 119, 141, 165, kBlank, kBlank},
    {70, 76, 82, 89, 99, 113, 135, 165, kBlank, kBlank, kBlank},
    {71, 76, 83, 92, 104, 125, 158, kBlank, kBlank, kBlank, kBlank},
    {71, 77, 84, 95, 112, 146, kBlank, kBlank, kBlank, kBlank, kBlank},
    {72, 78, 86, 100, 125, 166, kBlank, kBlank, kBlank, kBlank, kBlank},
    {73, 79, 89, 107, 148, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank},
}};

constexpr std::array kRows{
    ChartRow{1, "", "C", kCells[0]},     ChartRow{3, "", "F", kCells[1]},
    ChartRow{5, "", "0", kCells[2]},     ChartRow{6, "", "10", kCells[3]},
    ChartRow{7, "", "20", kCells[4]},    ChartRow{8, "", "30", kCells[5]},
    ChartRow{9, "", "40", kCells[6]},    ChartRow{10, "", "50", kCells[7]},
    ChartRow{11, "", "60", kCells[8]},   ChartRow{12, "", "70", kCells[9]},
    ChartRow{13, "", "80", kCells[10]},  ChartRow{14, "", "90", kCells[11]},
    ChartRow{15, "", "100", kCells[12]},
};

constexpr std::array kTexts{
    TextLine{0, "Heat Index Factor (Converted Values = Degrees Fahrenheit)"},
    TextLine{2, "Temperature"},
    TextLine{17, "Percent"},
    TextLine{18, "Relative Humidity"},
};

constexpr std::array kRules{Rule{83, 6, 494}, Rule{275, 6, 494}};

constexpr ChartTable kHeatIndex{509, 314, 7, 8, kLastColumns, kTexts, kRows, kRules};

} // namespace

const ChartTable& heatIndexChart() {
    return kHeatIndex;
}

} // namespace vc::charts
