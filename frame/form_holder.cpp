#include "form_holder.h"

#include <QCloseEvent>

namespace vc {

WindowManagerCloseWatcher::WindowManagerCloseWatcher(QWidget& form, std::function<void()> onClose)
    : QObject(&form), onClose_(std::move(onClose)) {
    form.installEventFilter(this);
}

// The program itself never closes a form, it hides and deletes it; a close event comes
// from outside.
bool WindowManagerCloseWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        event->accept();
        onClose_();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vc
