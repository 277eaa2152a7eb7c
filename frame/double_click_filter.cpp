/*
 * While it lives, the filter sees every application event, notes the top-level window of each
 * mouse press, and replaces a double-click aimed at a different window with a plain press.
 */
#include "double_click_filter.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace vc {

DoubleClickWithinOneWindow::DoubleClickWithinOneWindow() {
    QCoreApplication::instance()->installEventFilter(this);
}

DoubleClickWithinOneWindow::~DoubleClickWithinOneWindow() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool DoubleClickWithinOneWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    // Comparing top-level windows lets both clicks land on different child widgets of one window.
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (event->type() == QEvent::MouseButtonPress) {
        pressSeen_ = true;
        // pressedWindow_ reads null once that window is deleted, so a double-click after a close
        // always differs from it.
        pressedWindow_ = window;
    } else if (event->type() == QEvent::MouseButtonDblClick && pressSeen_ &&
               pressedWindow_ != window) {
        const auto* second = static_cast<QMouseEvent*>(event);
        // The press keeps every position, button and modifier of the double-click, so receivers
        // see the same point.
        QMouseEvent press(QEvent::MouseButtonPress, second->position(), second->scenePosition(),
                          second->globalPosition(), second->button(), second->buttons(),
                          second->modifiers(), second->pointingDevice());
        QCoreApplication::sendEvent(watched, &press);
        return true;
    }
    return false;
}

} // namespace vc
