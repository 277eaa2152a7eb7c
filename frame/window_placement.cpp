#include "window_placement.h"

#include "frame/outer_frame.h"
#include "frame/topmost.h"
#include "frame/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vc {
namespace {

float centred(float screen, float window) {
    return (screen - window) / 2.0f;
}
float farEdge(float screen, float window) {
    return screen - window;
}

float toTwips(int pixels) {
    return static_cast<float>(pixelsToTwips(pixels));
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

TwipSize ScreenSizeOf(const QWidget& form) {
    const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    const QRect whole = screen ? screen->geometry() : QRect();
    return {toTwips(whole.width()), toTwips(whole.height())};
}

TwipSize OuterSizeOf(QWidget& form) {
    const QSize outer = OuterFrameSize(form);
    return {toTwips(outer.width()), toTwips(outer.height())};
}

void MoveFormTo(QWidget& form, TwipPoint place) {
    MoveOuterFrameTo(form, QPoint(twipsToPixels(place.left), twipsToPixels(place.top)));
}

void PlaceForm(QWidget& form, Placement placement) {
    MoveFormTo(form, placement(ScreenSizeOf(form), OuterSizeOf(form)));
}

void MakeFormTopmost(QWidget& form) {
    SetTopmost(form, true);
}

} // namespace vc
