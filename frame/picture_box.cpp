/*
 * Paints a resource drawing that sharedDrawing looks up by path at each paint, so a box whose
 * drawing is absent paints only its frame.
 */
#include "picture_box.h"

#include "drawings.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vc {

PictureBox::PictureBox(const QString& resourcePath, PictureFit fit, QWidget* parent)
    : ClickableFrame(parent), path_(resourcePath), fit_(fit) {
    setAutoFillBackground(true);
}

bool PictureBox::hasPicture() const {
    return sharedDrawing(path_) != nullptr;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (QSvgRenderer* drawing = sharedDrawing(path_)) {
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        // NaturalSize puts the drawing at its default size from the contents' top-left corner, and
        // the clip set above cuts off whatever overflows.
        const QRectF area = fit_ == PictureFit::Stretch
                                ? QRectF(contentsRect())
                                : QRectF(contentsRect().topLeft(), drawing->defaultSize());
        drawing->render(&painter, area);
    }
    QFrame::paintEvent(event);
}

} // namespace vc
