#include "topmost.h"

#include <QWidget>

namespace vc {

void SetTopmost(QWidget& window, bool topmost) {
    if (!window.isVisible()) {
        window.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
        return;
    }
    // Changing a flag of a shown window hides it; show it again where it stood.
    const QPoint place = window.pos();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    window.move(place);
    window.show();
}

} // namespace vc
