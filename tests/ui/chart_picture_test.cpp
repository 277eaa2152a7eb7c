// The weather chart pictures as drawn: size, colours, rules and where the text's ink falls
// on the cell grid.

#include "charts/chart_picture.h"
#include "charts/tables/chart_window_design.h"
#include "frame/design_look.h"

#include <QTest>

#include <algorithm>

namespace vc::charts {
namespace {

// The cell a character may ink: its 8-pixel column, from a little above its capitals'
// top row (parentheses, ascenders) down to its descenders.
QRect inkBox(const ChartTable& chart, std::size_t line, std::size_t column) {
    // The cell box for a character. For example, with 8-pixel cells, column 2 starts 16 pixels
    // right of x0. The box runs from 3 rows above the line's top to 3 rows below the capital
    // height.
    const int left = chart.x0 + kCellWidth * static_cast<int>(column);
    const int top = chart.y0 + kLineHeight * static_cast<int>(line);
    return {QPoint(left, top - 3), QPoint(left + kCellWidth - 1, top + kCapitalHeight + 3)};
}

// A rule covers its one row y, from x1 to x2 inclusive.
bool isRulePixel(const ChartTable& chart, int x, int y) {
    return std::ranges::any_of(
        chart.rules, [&](const Rule& rule) { return rule.y == y && x >= rule.x1 && x <= rule.x2; });
}

// Only pure black counts as ink.
bool isInk(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) == qRgb(0, 0, 0);
}

} // namespace

class ChartPictureTest : public QObject {
    Q_OBJECT

private:
    // One row per weather chart, named by its window. The id is stored as an int to match the
    // column type.
    static void chartRows() {
        QTest::addColumn<int>("chart");
        for (const WeatherChart id : kAllCharts)
            QTest::newRow(chartWindowDesign(id).windowName.data()) << static_cast<int>(id);
    }
    // QFETCH works inside this helper only because each test function calls it while its data row
    // is current.
    static const ChartTable& fetchedChart() {
        QFETCH(int, chart);
        return *chartWindowDesign(static_cast<WeatherChart>(chart)).chart;
    }

private slots:
    void drawsTwoColoursAtThePictureSize_data() { chartRows(); }
    // Every pixel must be either light grey or black. Any third colour, such as antialiased grey,
    // fails at its position.
    void drawsTwoColoursAtThePictureSize() {
        const ChartTable& chart = fetchedChart();
        const QImage picture = renderChartPicture(chart);
        QCOMPARE(picture.size(), QSize(chart.width, chart.height));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (pixel != kLightGrey.rgb() && pixel != qRgb(0, 0, 0))
                    QFAIL(qPrintable(QStringLiteral("a third colour at %1, %2").arg(x).arg(y)));
            }
    }

    void drawsEachRuleOnePixelHigh_data() { chartRows(); }
    // Each rule must be black across x1 to x2. It must be bare just left and right of its ends,
    // and above and below its first pixel, so it is one pixel high. The left check is skipped when
    // x1 is 0, since x1 - 1 would fall outside the picture.
    void drawsEachRuleOnePixelHigh() {
        const ChartTable& chart = fetchedChart();
        const QImage picture = renderChartPicture(chart);
        for (const Rule& rule : chart.rules) {
            for (int x = rule.x1; x <= rule.x2; ++x)
                QVERIFY2(isInk(picture, x, rule.y), qPrintable(QString::number(x)));
            if (rule.x1 > 0)
                QVERIFY(!isInk(picture, rule.x1 - 1, rule.y));
            QVERIFY(!isInk(picture, rule.x2 + 1, rule.y));
            QVERIFY(!isInk(picture, rule.x1, rule.y - 1));
            QVERIFY(!isInk(picture, rule.x1, rule.y + 1));
        }
    }

    void inksEveryCharacterInItsCellOnly_data() { chartRows(); }
    // There are two passes. First, every non-space cell's box is marked in a one-bit mask and must
    // hold at least one ink pixel. Then any black pixel outside every marked box that is not on a
    // rule counts as stray ink.
    void inksEveryCharacterInItsCellOnly() {
        const ChartTable& chart = fetchedChart();
        const QImage picture = renderChartPicture(chart);
        const auto grid = chartTextGrid(chart);
        QImage allowed(picture.size(), QImage::Format_Mono);
        allowed.fill(0);
        for (std::size_t line = 0; line < grid.size(); ++line)
            for (std::size_t column = 0; column < grid[line].size(); ++column) {
                // Spaces need no ink and allow none.
                if (grid[line][column] == ' ')
                    continue;
                // Clipping to the picture keeps setPixel and pixel in bounds for cells near the
                // edges.
                const QRect box = inkBox(chart, line, column).intersected(picture.rect());
                bool inked = false;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x) {
                        allowed.setPixel(x, y, 1);
                        inked = inked || isInk(picture, x, y);
                    }
                QVERIFY2(inked, qPrintable(QStringLiteral("no ink for '%1' at line %2, column %3")
                                               .arg(grid[line][column])
                                               .arg(line)
                                               .arg(column)));
            }
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (isInk(picture, x, y) && !isRulePixel(chart, x, y) &&
                    allowed.pixelIndex(x, y) == 0)
                    QFAIL(qPrintable(QStringLiteral("stray ink at %1, %2").arg(x).arg(y)));
    }

    // The letter F of the Fahrenheit row stands in column 5 of line 3.
    void setsCapitalsEightPixelsHighFromTheirLinesTop_data() { chartRows(); }
    void setsCapitalsEightPixelsHighFromTheirLinesTop() {
        const ChartTable& chart = fetchedChart();
        const QImage picture = renderChartPicture(chart);
        const QRect box = inkBox(chart, 3, kLabelColumn);
        int top = box.bottom();
        int bottom = box.top();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (isInk(picture, x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QCOMPARE(top, chart.y0 + 3 * kLineHeight);
        QCOMPARE(bottom, top + kCapitalHeight - 1);
    }
};

} // namespace vc::charts

QTEST_MAIN(vc::charts::ChartPictureTest)
#include "chart_picture_test.moc"
