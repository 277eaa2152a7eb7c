#pragma once
// Places and sizes of controls are designed in twips; this is the one place where they
// become pixels (15 twips make a pixel at 96 dots per inch).

#include <QPoint>
#include <QRect>

#include <cmath>

namespace vc {

inline constexpr double kTwipsPerPixel = 15.0;

struct TwipRect {
    double left;
    double top;
    double width;
    double height;
};

// A length or a position in twips as whole pixels, rounded to the nearest pixel.
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The edges are converted, not the sizes, so that controls that meet in twips meet in pixels.
inline QRect twipsToPixels(const TwipRect& rect) {
    const int left = twipsToPixels(rect.left);
    const int top = twipsToPixels(rect.top);
    return QRect(QPoint(left, top), QPoint(twipsToPixels(rect.left + rect.width) - 1,
                                           twipsToPixels(rect.top + rect.height) - 1));
}

} // namespace vc
