#include "chart_picture.h"

#include "frame/design_look.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace vc::charts {
namespace {

// Courier has always set the charts; Liberation Mono keeps its metrics. Text is drawn
// without smoothing so that the picture keeps its two colours.
QFont chartFont() {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QImage renderChartPicture(const ChartTable& chart) {
    QImage picture(chart.width, chart.height, QImage::Format_RGB32);
    picture.fill(kLightGrey);
    QPainter painter(&picture);
    for (const Rule& rule : chart.rules)
        painter.fillRect(rule.x1, rule.y, rule.x2 - rule.x1 + 1, 1, Qt::black);

    const QFont font = chartFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Each character stands alone in its cell, centred across it, its baseline under the
    // capitals' bottom row.
    const double advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    const double inset = (kCellWidth - advance) / 2;
    const auto grid = chartTextGrid(chart);
    for (std::size_t line = 0; line < grid.size(); ++line) {
        const int baseline = chart.y0 + kLineHeight * static_cast<int>(line) + kCapitalHeight;
        for (std::size_t column = 0; column < grid[line].size(); ++column) {
            const char character = grid[line][column];
            if (character == ' ')
                continue;
            const double left = chart.x0 + kCellWidth * static_cast<double>(column) + inset;
            painter.drawText(QPointF(left, baseline), QString(QLatin1Char(character)));
        }
    }
    return picture;
}

} // namespace vc::charts
