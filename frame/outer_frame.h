#pragma once
// A window's outer frame (border and caption bar included) before its first show: its
// size, from the frame the window manager says it will draw, and the move that puts its
// outer top-left corner at a place.

#include <QPoint>
#include <QSize>

class QWidget;

namespace vc {

// Makes the native window if need be.
QSize OuterFrameSize(QWidget& form);

// Qt places a window by its outer corner only once the frame exists; before the first
// show it would place the inside there, so the move makes up for the frame to come.
void MoveOuterFrameTo(QWidget& form, QPoint topLeft);

} // namespace vc
