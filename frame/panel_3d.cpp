/*
 * Paints a raised shaded bevel with the caption inside it; each setter stores its value in a field
 * or the palette, and the next paint uses it.
 */
#include "panel_3d.h"

#include <QPainter>
#include <QTextOption>
#include <qdrawutil.h>

namespace vc {
namespace {

constexpr int kBevelWidth = 1;
// Narrow panels such as Erase need all but the bevel for their caption.
constexpr int kCaptionMargin = 1;

} // namespace

Panel3D::Panel3D(QWidget* parent) : ClickableFrame(parent) {
    // Auto-fill paints the palette's Window colour behind the bevel, which is what setBackColor
    // changes.
    setAutoFillBackground(true);
}

void Panel3D::setText(const QString& text) {
    text_ = text;
    update();
}

void Panel3D::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Panel3D::setTextColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

void Panel3D::setBackColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A raised panel (not sunken), with a bevel one pixel wide.
    qDrawShadePanel(&painter, rect(), palette(), false, kBevelWidth);
    if (text_.isEmpty())
        return;
    QTextOption option(alignment_);
    option.setWrapMode(QTextOption::NoWrap);
    // Counting trailing spaces lets them push a right-aligned caption to the left instead of being
    // dropped.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(
        QRectF(rect().adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin)),
        text_, option);
}

} // namespace vc
