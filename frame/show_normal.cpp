/*
 * Clears only the minimised bit, so maximised or full-screen stays, then shows, raises and
 * activates.
 */
#include "show_normal.h"

#include <QWidget>

namespace vc {

void ShowNormalAndActive(QWidget& form) {
    form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
    form.show();
    form.raise();
    form.activateWindow();
}

} // namespace vc
