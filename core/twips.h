#pragma once
// Places and sizes are designed in twips (1/1440 inch), held as singles as the placement
// arithmetic needs them, and become whole pixels here alone, at a scale of so many twips
// to the pixel that is the caller's to give.

#include <cmath>

namespace vc {

using Twips = float;

// 96 dots per inch: the scale of every window but the weather charts.
inline constexpr Twips kTwipsPerPixel = 15;

struct TwipPoint {
    Twips left;
    Twips top;
};

struct TwipSize {
    Twips width;
    Twips height;
};

struct TwipRect {
    Twips left;
    Twips top;
    Twips width;
    Twips height;
};

struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

// A length or a position as whole pixels, rounded to the nearest pixel (halves away from
// zero).
inline int twipsToPixels(Twips twips, Twips twipsPerPixel = kTwipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

inline Twips pixelsToTwips(int pixels, Twips twipsPerPixel = kTwipsPerPixel) {
    return static_cast<Twips>(pixels) * twipsPerPixel;
}

// The edges are converted, not the sizes, so that controls that meet in twips meet in pixels.
inline PixelRect pixelRect(const TwipRect& rect, Twips twipsPerPixel = kTwipsPerPixel) {
    const int left = twipsToPixels(rect.left, twipsPerPixel);
    const int top = twipsToPixels(rect.top, twipsPerPixel);
    return {left, top, twipsToPixels(rect.left + rect.width, twipsPerPixel) - left,
            twipsToPixels(rect.top + rect.height, twipsPerPixel) - top};
}

} // namespace vc
