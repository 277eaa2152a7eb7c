#include "first_paint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vc::bench {

FirstPaint::FirstPaint() {
    QCoreApplication::instance()->installEventFilter(this);
}

FirstPaint::~FirstPaint() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FirstPaint::waitFor(const QWidget& window) {
    const QDeadlineTimer deadline(5000);
    // Wakes the wait below now and then, so the deadline is noticed.
    QTimer tick;
    tick.start(100);
    while (!painted_.contains(&window)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The painting of a window starts with one of its widgets; processEvents returns only when
// the whole pass, the hand-over to the window system included, is done.
bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType())
        painted_.insert(static_cast<QWidget*>(watched)->window());
    return false;
}

} // namespace vc::bench
