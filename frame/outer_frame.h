#pragma once
// A window's outer frame (border and caption bar included) kept at its place: the place its
// Load gives, worked out for the frame the window manager draws, or the place the user
// moved it to; over every later hide and show, whatever the window manager does with a
// hidden window.

#include <QPoint>
#include <QSize>

#include <functional>

class QWidget;

namespace vc {

// The outer top-left corner for a window of that outer size.
using OuterCornerFor = std::function<QPoint(QSize outerSize)>;

// The window's Load: puts the outer frame at the corner for its outer size now, and keeps
// it there from then on. Where the window manager says which frame it draws only once the
// window is shown, the window is moved once then, to the corner for the frame it drew.
// Nothing waits on the window manager.
void KeepOuterFrameAt(QWidget& form, OuterCornerFor corner);

// Shows a window that was loaded as above once the frame the window manager will draw
// around it is known, so that it is mapped at its place; without waiting: the event loop
// runs on meanwhile, and after a short while without an answer it is shown all the same.
void ShowWhenFrameKnown(QWidget& form, std::function<void()> show);

// Whether the window manager has framed the window since it was last shown and carried out
// the program's move to its kept place, if one was needed, so that the window stands where it
// is kept; a move from now on is the user's.
bool OuterFrameSettled(const QWidget& form);

} // namespace vc
