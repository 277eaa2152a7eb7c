#include "topmost.h"

#include "x11_window_properties.h"

#include <QWidget>
#include <QWindow>

namespace vc {

// The live native window changes its stacking in place: the widget's own flag setter
// would make a new native window, so the widget is only told of its new flags.
void SetTopmost(QWidget& window, bool topmost) {
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    window.overrideWindowFlags(flags);
    QWindow* native = window.windowHandle();
    if (!native)
        return; // a window made later takes the flag from the widget
    if (x11::available()) {
        // Qt would change the state in place too, but make a new native window at the
        // next show; the window manager is asked directly instead.
        x11::setAboveState(native->winId(), topmost, window.isVisible());
    } else {
        native->setFlag(Qt::WindowStaysOnTopHint, topmost);
    }
}

} // namespace vc
