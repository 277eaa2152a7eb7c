/*
 * Works out where a form's outer frame goes. The pixel sizes are turned into twips, one of nine
 * placement procedures gives the corner, and the corner is turned back into pixels. PlaceForm
 * takes the form's screen, or the primary screen when the form has none. It hands KeepOuterFrameAt
 * a function of the outer size, so the corner is worked out anew from whatever outer size that
 * function is given.
 */
#include "window_placement.h"

#include "outer_frame.h"
#include "topmost.h"
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vc {
namespace {

float centred(float screen, float window) {
    // For a 1000-twip screen and a 401-twip window this gives 299.5, the half twip that the float
    // keeps.
    return (screen - window) / 2.0f;
}
float farEdge(float screen, float window) {
    return screen - window;
}

} // namespace

TwipPoint PlaceFormCentered(TwipSize s, TwipSize w) {
    return {centred(s.width, w.width), centred(s.height, w.height)};
}
TwipPoint PlaceFormTopCenter(TwipSize s, TwipSize w) {
    return {centred(s.width, w.width), 0};
}
TwipPoint PlaceFormBottomLeft(TwipSize s, TwipSize w) {
    return {0, farEdge(s.height, w.height)};
}
TwipPoint PlaceFormTopLeft(TwipSize, TwipSize) {
    return {0, 0};
}
TwipPoint PlaceFormTopRight(TwipSize s, TwipSize w) {
    return {farEdge(s.width, w.width), 0};
}
TwipPoint PlaceFormMiddleLeft(TwipSize s, TwipSize w) {
    return {0, centred(s.height, w.height)};
}
TwipPoint PlaceFormMiddleRight(TwipSize s, TwipSize w) {
    return {farEdge(s.width, w.width), centred(s.height, w.height)};
}
TwipPoint PlaceFormBottomCenter(TwipSize s, TwipSize w) {
    return {centred(s.width, w.width), farEdge(s.height, w.height)};
}
TwipPoint PlaceFormBottomRight(TwipSize s, TwipSize w) {
    return {farEdge(s.width, w.width), farEdge(s.height, w.height)};
}

TwipSize TwipSizeOf(QSize pixels) {
    return {pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height())};
}

QPoint OuterCorner(Placement placement, QSize screen, QSize outer) {
    const TwipPoint place = placement(TwipSizeOf(screen), TwipSizeOf(outer));
    return {twipsToPixels(place.left), twipsToPixels(place.top)};
}

void PlaceForm(QWidget& form, Placement placement) {
    const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    // The screen size is read once, here, and the lambda keeps its own copy of it.
    const QSize whole = screen ? screen->geometry().size() : QSize();
    KeepOuterFrameAt(
        form, [placement, whole](QSize outer) { return OuterCorner(placement, whole, outer); });
}

void MakeFormTopmost(QWidget& form) {
    SetTopmost(form, true);
}

} // namespace vc
