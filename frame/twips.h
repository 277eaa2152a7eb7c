#pragma once
// The twips of core/twips.h as Qt's pixel rectangles.

#include "core/twips.h"

#include <QRect>

namespace vc {

inline QRect twipsToPixels(const TwipRect& rect, Twips twipsPerPixel = kTwipsPerPixel) {
    const PixelRect pixels = pixelRect(rect, twipsPerPixel);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

} // namespace vc
