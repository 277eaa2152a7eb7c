/*
 * Turns raw mouse events into the frame's three signals; pressedInside_ records whether a left
 * press began on this frame, and only then can the next release count as a click.
 */
#include "clickable_frame.h"

#include <QMouseEvent>

namespace vc {

ClickableFrame::ClickableFrame(QWidget* parent) : QFrame(parent) {
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ClickableFrame::mousePressEvent(QMouseEvent* event) {
    pressedInside_ = event->button() == Qt::LeftButton;
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
    event->accept();
}

void ClickableFrame::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing the button after dragging outside the frame gives no click.
    const bool click = pressedInside_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressedInside_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickableFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click also arms pressedInside_, so a double-click emits
    // clicked, then doubleClicked, then clicked again on its release.
    pressedInside_ = event->button() == Qt::LeftButton;
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace vc
