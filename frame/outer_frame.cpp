#include "outer_frame.h"

#include "x11_window_properties.h"

#include <QWidget>

namespace vc {
namespace {

// Long enough for a window manager on a busy machine; only a window's creation waits.
constexpr std::chrono::milliseconds kFrameAnswerLimit{1000};

// The frame as Qt knows it: none before the window manager has framed the window.
QMargins knownFrame(const QWidget& form) {
    const QRect outer = form.frameGeometry();
    const QRect inner = form.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QSize OuterFrameSize(QWidget& form) {
    if (form.windowFlags().testFlag(Qt::FramelessWindowHint))
        return form.size();
    // Making the native window writes the hints the window manager draws the frame from.
    const WId window = form.winId();
    const std::optional<QMargins> drawn = x11::requestFrameExtents(window, kFrameAnswerLimit);
    return form.size().grownBy(drawn ? *drawn : knownFrame(form));
}

void MoveOuterFrameTo(QWidget& form, QPoint topLeft) {
    const QMargins known = knownFrame(form);
    QMargins drawn = known;
    if (const WId window = form.internalWinId()) {
        if (const std::optional<QMargins> told = x11::frameExtents(window))
            drawn = *told;
    }
    form.move(topLeft + QPoint(drawn.left() - known.left(), drawn.top() - known.top()));
}

} // namespace vc
