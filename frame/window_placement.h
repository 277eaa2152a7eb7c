#pragma once
// The program's window placement: nine places on the screen, worked out in twips with
// single-precision arithmetic (so an odd difference leaves half a twip), and the
// topmost band for the launcher.

#include "core/twips.h"

class QPoint;
class QSize;
class QWidget;

namespace vc {

// Each gives the window's outer top-left corner from the whole screen's size and the
// window's outer size. Nothing is clamped: a window larger than the screen gets a
// negative place.
TwipPoint PlaceFormCentered(TwipSize screen, TwipSize window);
TwipPoint PlaceFormTopCenter(TwipSize screen, TwipSize window);
TwipPoint PlaceFormBottomLeft(TwipSize screen, TwipSize window);
TwipPoint PlaceFormTopLeft(TwipSize screen, TwipSize window);
TwipPoint PlaceFormTopRight(TwipSize screen, TwipSize window);
TwipPoint PlaceFormMiddleLeft(TwipSize screen, TwipSize window);
TwipPoint PlaceFormMiddleRight(TwipSize screen, TwipSize window);
TwipPoint PlaceFormBottomCenter(TwipSize screen, TwipSize window);
TwipPoint PlaceFormBottomRight(TwipSize screen, TwipSize window);

using Placement = TwipPoint (*)(TwipSize screen, TwipSize window);

// A window's Load: puts its outer frame at the place the procedure gives for its screen and
// its outer size, and keeps it there, or where the user moves it, until it is closed.
void PlaceForm(QWidget& form, Placement placement);
// A size in pixels, such as a screen's or a window's, in twips.
TwipSize TwipSizeOf(QSize pixels);
// The outer top-left corner in pixels that the procedure gives, from sizes in pixels.
QPoint OuterCorner(Placement placement, QSize screen, QSize outer);

// Keeps the window above every window that is not topmost; its place and size stay.
void MakeFormTopmost(QWidget& form);

} // namespace vc
