#include "chart_table.h"

#include <array>

namespace vc::charts {
namespace {

// The first five columns stand four characters apart, the others five.
constexpr std::array<int, 13> kLastColumns{10, 14, 18, 22, 26, 31, 36, 41, 46, 51, 56, 61, 66};

using Cells = std::array<std::optional<int>, 13>;

// Rows: Celsius, Fahrenheit (warm to cold), then wind speed 5 to 45 miles per hour.
constexpr std::array<Cells, 11> kCells{{
    {2, -1, -4, -7, -9, -12, -15, -18, -21, -23, -26, -29, -32},
    {35, 30, 25, 20, 15, 10, 5, 0, -5, -10, -15, -20, -25},
    {33, 27, 21, 16, 12, 7, 0, -5, -10, -15, -21, -26, -31},
    {22, 16, 10, 3, -3, -9, -15, -22, -27, -34, -40, -46, -52},
    {16, 9, 2, -5, -11, -18, -25, -31, -38, -45, -51, -58, -65},
    {12, 4, -3, -10, -17, -24, -31, -39, -46, -53, -60, -67, -74},
    {8, 1, -7, -15, -22, -29, -36, -44, -51, -59, -66, -74, -81},
    {6, -2, -10, -18, -25, -33, -41, -49, -56, -64, -71, -79, -86},
    {4, -4, -12, -20, -27, -35, -43, -52, -58, -67, -74, -82, -89},
    {3, -5, -13, -21, -29, -37, -45, -53, -60, -69, -76, -84, -92},
    {2, -6, -14, -22, -30, -38, -46, -54, -62, -70, -78, -85, -93},
}};

// Each data row is labelled in kilometres and in miles per hour.
constexpr std::array kRows{
    ChartRow{1, "", "C", kCells[0]},      ChartRow{3, "", "F", kCells[1]},
    ChartRow{6, "8", "5", kCells[2]},     ChartRow{7, "16", "10", kCells[3]},
    ChartRow{8, "24", "15", kCells[4]},   ChartRow{9, "32", "20", kCells[5]},
    ChartRow{10, "40", "25", kCells[6]},  ChartRow{11, "48", "30", kCells[7]},
    ChartRow{12, "56", "35", kCells[8]},  ChartRow{13, "64", "40", kCells[9]},
    ChartRow{14, "72", "45", kCells[10]},
};

constexpr std::array kTexts{
    TextLine{0, "Wind Chill Factor (Converted Values = Degrees Fahrenheit)"},
    TextLine{2, "Temperature"},
    TextLine{16, "Kph Mph"},
    TextLine{17, "Wind Volocity"},
};

constexpr std::array kRules{Rule{82, 6, 542}, Rule{258, 0, 542}};

constexpr ChartTable kWindChill{558, 297, 7, 7, kLastColumns, kTexts, kRows, kRules};

} // namespace

const ChartTable& windChillChart() {
    return kWindChill;
}

} // namespace vc::charts
