#include "picture_box.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace vc {

PictureBox::PictureBox(const QString& resourcePath, PictureFit fit, QWidget* parent)
    : ClickableFrame(parent), fit_(fit) {
    setAutoFillBackground(true);
    if (QFile::exists(resourcePath)) {
        renderer_ = new QSvgRenderer(resourcePath, this);
        if (!renderer_->isValid()) {
            delete renderer_;
            renderer_ = nullptr;
        }
    }
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (renderer_) {
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        const QRectF area = fit_ == PictureFit::Stretch
                                ? QRectF(contentsRect())
                                : QRectF(contentsRect().topLeft(), renderer_->defaultSize());
        renderer_->render(&painter, area);
    }
    QFrame::paintEvent(event);
}

} // namespace vc
