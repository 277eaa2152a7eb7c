#include "drawings.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace vc {
namespace {

// Renders its drawing afresh for each size (and keeps the result in the pixmap cache), so
// that a window icon is as sharp at every size the desktop asks for as the drawing allows.
class DrawingIconEngine final : public QIconEngine {
public:
    explicit DrawingIconEngine(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize size = rect.size();
        if (const QPaintDevice* device = painter->device())
            size *= device->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap drawn = pixmap(size, mode, state);
        return drawn.isNull() ? QSize() : drawn.size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QSvgRenderer* drawing = sharedDrawing(path_);
        if (!drawing)
            return {};
        QSize drawnSize = drawing->defaultSize();
        if (!drawnSize.isNull())
            drawnSize.scale(size, Qt::KeepAspectRatio);
        if (drawnSize.isEmpty())
            return {};
        const QString cacheKey = QStringLiteral("vc-drawing:%1:%2x%3:%4")
                                     .arg(path_)
                                     .arg(drawnSize.width())
                                     .arg(drawnSize.height())
                                     .arg(static_cast<int>(mode));
        QPixmap drawn;
        if (QPixmapCache::find(cacheKey, &drawn))
            return drawn;
        QImage image(drawnSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing->render(&painter);
        painter.end();
        drawn = QPixmap::fromImage(image);
        // The drawing is the normal look; the style derives the others from it.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (const QPixmap generated =
                    QApplication::style()->generatedIconPixmap(mode, drawn, &option);
                !generated.isNull())
                drawn = generated;
        }
        QPixmapCache::insert(cacheKey, drawn);
        return drawn;
    }

    QIconEngine* clone() const override { return new DrawingIconEngine(path_); }

private:
    QString path_;
};

} // namespace

QSvgRenderer* sharedDrawing(const QString& path) {
    // Kept until the program ends; one thread uses them, so no locking.
    static std::map<QString, std::unique_ptr<QSvgRenderer>> drawings;
    auto [place, isNew] = drawings.try_emplace(path);
    if (isNew && QFile::exists(path)) {
        auto drawing = std::make_unique<QSvgRenderer>(path);
        if (drawing->isValid())
            place->second = std::move(drawing);
    }
    return place->second.get();
}

QIcon drawingIcon(const QString& path) {
    if (!QFile::exists(path))
        return {};
    return QIcon(new DrawingIconEngine(path));
}

} // namespace vc
