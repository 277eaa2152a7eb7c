// The weather charts' tables and window designs, without any window: the text each
// picture sets on its cell grid, and where the picture and the close panel fall.

#include "charts/tables/chart_window_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vc::charts {
namespace {

// Every line of each picture's text, character column by column.
const std::vector<std::string> kDewPointGrid{
    "Dew Point Factor (Values = Degrees Fahrenheit)",
    "     C|  -23  -18  -12   -7   -1    4   10   16   21   27   32   38",
    "Temperature",
    "     F|  -10    0   10   20   30   40   50   60   70   80   90  100",
    "",
    "    10|  -51  -44  -36  -28  -20  -12   -5    3   11   18   26   33",
    "    20|  -40  -31  -23  -15   -6    2   10   19   27   35   44   52",
    "    30|  -33  -24  -15   -7    2   11   20   28   37   46   54   63",
    "    40|  -28  -19  -10   -1    8   17   26   35   44   53   62   71",
    "    50|  -24  -14   -5    4   14   23   32   41   51   60   69   78",
    "    60|  -20  -11   -1    8   18   27   37   46   56   65   75   84",
    "    70|  -17   -7    2   12   21   31   41   50   60   70   79   89",
    "    80|  -14   -5    5   15   25   34   44   54   64   73   83   93",
    "    90|  -12   -2    8   17   27   37   47   57   67   77   87   97",
    "   100|  -10    0   10   20   30   40   50   60   70   80   90  100",
    "",
    "Percent",
    "Relative Humidity",
};

// From 40 percent on, the rows stop short. Each expected line ends at its last value with no
// trailing blanks, and EXPECT_EQ compares whole strings, so chartTextGrid must not pad them.
const std::vector<std::string> kHeatIndexGrid{
    "Heat Index Factor (Converted Values = Degrees Fahrenheit)",
    "     C|  21   24   27   29   32   35   38   41   43   46   49",
    "Temperature",
    "     F|  70   75   80   85   90   95  100  105  110  115  120",
    "",
    "     0|  63   69   76   80   84   88   92   95   99  103  107",
    "    10|  65   71   77   81   86   90   95   99  104  110  116",
    "    20|  66   72   78   82   87   93   98  105  112  120  130",
    "    30|  67   73   79   84   89   96  103  112  123  138  158",
    "    40|  68   74   80   85   92  100  109  123  142  165",
    "    50|  69   75   80   87   95  105  119  141  165",
    "    60|  70   76   82   89   99  113  135  165",
    "    70|  71   76   83   92  104  125  158",
    "    80|  71   77   84   95  112  146",
    "    90|  72   78   86  100  125  166",
    "   100|  73   79   89  107  148",
    "",
    "Percent",
    "Relative Humidity",
};

// Here two blank lines follow the Fahrenheit row, and each row carries two numbers before the bar.
// The cells also widen from the sixth column, so exact text, not a fixed column pitch, is what
// gets pinned.
const std::vector<std::string> kWindChillGrid{
    "Wind Chill Factor (Converted Values = Degrees Fahrenheit)",
    "     C|   2  -1  -4  -7  -9  -12  -15  -18  -21  -23  -26  -29  -32",
    "Temperature",
    "     F|  35  30  25  20  15   10    5    0   -5  -10  -15  -20  -25",
    "",
    "",
    " 8   5|  33  27  21  16  12    7    0   -5  -10  -15  -21  -26  -31",
    "16  10|  22  16  10   3  -3   -9  -15  -22  -27  -34  -40  -46  -52",
    "24  15|  16   9   2  -5 -11  -18  -25  -31  -38  -45  -51  -58  -65",
    "32  20|  12   4  -3 -10 -17  -24  -31  -39  -46  -53  -60  -67  -74",
    "40  25|   8   1  -7 -15 -22  -29  -36  -44  -51  -59  -66  -74  -81",
    "48  30|   6  -2 -10 -18 -25  -33  -41  -49  -56  -64  -71  -79  -86",
    "56  35|   4  -4 -12 -20 -27  -35  -43  -52  -58  -67  -74  -82  -89",
    "64  40|   3  -5 -13 -21 -29  -37  -45  -53  -60  -69  -76  -84  -92",
    "72  45|   2  -6 -14 -22 -30  -38  -46  -54  -62  -70  -78  -85  -93",
    "",
    "Kph Mph",
    "Wind Volocity",
};

// The pointer lets ::testing::Values copy the case cheaply; the vectors it points at are
// namespace-scope and outlive the suite.
struct GridCase {
    WeatherChart id;
    const std::vector<std::string>* lines;
};

// Found by argument lookup, this makes gtest name the chart's window in failure messages instead
// of dumping the struct's bytes.
void PrintTo(const GridCase& c, std::ostream* out) {
    *out << chartWindowDesign(c.id).windowName;
}

class ChartTextGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(ChartTextGridTest, SetsEveryTextInItsColumns) {
    const auto grid = chartTextGrid(*chartWindowDesign(GetParam().id).chart);
    const auto& expected = *GetParam().lines;
    // ASSERT, not EXPECT, so the loop below never indexes past the shorter vector; each differing
    // line is then reported with its index.
    ASSERT_EQ(grid.size(), expected.size());
    for (std::size_t line = 0; line < grid.size(); ++line)
        EXPECT_EQ(grid[line], expected[line]) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartTextGridTest,
                         ::testing::Values(GridCase{WeatherChart::DewPoint, &kDewPointGrid},
                                           GridCase{WeatherChart::HeatIndex, &kHeatIndexGrid},
                                           GridCase{WeatherChart::WindChill, &kWindChillGrid}));

// Expected values for one chart window; the panel numbers are pixels after pixelRect's conversion
// from twips.
struct DesignCase {
    WeatherChart id;
    std::string_view windowName;
    std::string_view caption;
    std::string_view pictureBoxName;
    int panelLeft; // the close panel in pixels
    int panelTop;
    int panelWidth;
    int panelHeight;
    bool closesOnClick;
};

void PrintTo(const DesignCase& c, std::ostream* out) {
    *out << c.windowName;
}

class ChartWindowDesignTest : public ::testing::TestWithParam<DesignCase> {
protected:
    const ChartWindowDesign& design() const { return chartWindowDesign(GetParam().id); }
    // Uses the same kChartTwipsPerPixel scale that pixelRect applies to the panel, so box sizes
    // and panel pixels compare in one unit.
    static int pixels(Twips twips) { return twipsToPixels(twips, kChartTwipsPerPixel); }
};

TEST_P(ChartWindowDesignTest, NamesAndCaptionsTheWindow) {
    const DesignCase& c = GetParam();
    EXPECT_EQ(design().windowName, c.windowName);
    EXPECT_EQ(design().caption, c.caption);
    EXPECT_EQ(design().pictureBoxName, c.pictureBoxName);
    EXPECT_EQ(design().panelClosesOnClick, c.closesOnClick);
}

TEST_P(ChartWindowDesignTest, PlacesThePanelWhereThePictureLeavesRoom) {
    const DesignCase& c = GetParam();
    const PixelRect panel = pixelRect(design().panel, kChartTwipsPerPixel);
    EXPECT_EQ(panel.left, c.panelLeft);
    EXPECT_EQ(panel.top, c.panelTop);
    EXPECT_EQ(panel.width, c.panelWidth);
    EXPECT_EQ(panel.height, c.panelHeight);

    const ChartTable& chart = *design().chart;
    // Starting at 0 means a chart without rules treats every text line as lying below them.
    int lastRule = 0;
    for (const Rule& rule : chart.rules)
        lastRule = std::max(lastRule, rule.y);
    std::size_t footEnd = 0;
    // A text line's y is its line index times kLineHeight from y0. The widest line below the
    // lowest rule gives footEnd; if those lines were "Percent" and "Relative Humidity", footEnd
    // would be 17.
    for (const TextLine& text : chart.texts)
        if (text.line * kLineHeight + chart.y0 > lastRule)
            footEnd = std::max(footEnd, text.text.size());
    // The expected panel must lie below the last rule, start right of the footer text's end at x0
    // plus footEnd cells, and end within the picture box's height.
    EXPECT_GT(c.panelTop, lastRule);
    EXPECT_GT(c.panelLeft, chart.x0 + kCellWidth * static_cast<int>(footEnd));
    EXPECT_LE(c.panelTop + c.panelHeight, pixels(design().pictureBox.height));
}

TEST_P(ChartWindowDesignTest, FitsThePictureInsideItsBoxAndWindow) {
    const ChartTable& chart = *design().chart;
    // chart.width and chart.height are compared as pixels, and the box must in turn fit the
    // window's inside.
    EXPECT_LE(chart.width, pixels(design().pictureBox.width));
    EXPECT_LE(chart.height, pixels(design().pictureBox.height));
    EXPECT_LE(pixels(design().pictureBox.width), pixels(design().insideWidth));
    EXPECT_LE(pixels(design().pictureBox.height), pixels(design().insideHeight));
}

// Captions are compared whole, so their inner runs of spaces and the wind chill caption's leading
// space must match exactly. Only the wind chill panel closes on click.
INSTANTIATE_TEST_SUITE_P(
    Charts, ChartWindowDesignTest,
    ::testing::Values(DesignCase{WeatherChart::DewPoint, "frmDewPoint",
                                 "Dunmarrow                  Dew Point Factor", "Picture1", 233,
                                 288, 141, 20, false},
                      DesignCase{WeatherChart::HeatIndex, "frmHeatIndex",
                                 "Dunmarrow                  Heat Index Factor", "PZPanel1", 237,
                                 289, 134, 20, false},
                      DesignCase{WeatherChart::WindChill, "frmWindChill",
                                 " Dunmarrow                 Wind Chill Factor", "PZPanel1", 240,
                                 290, 134, 20, true}));

} // namespace
} // namespace vc::charts
