#pragma once
// The program's whole window set on the test's desktop, after start-up, with the real
// message boxes; and the window manager's view of it.

#include "app/window_set.h"
#include "frame/outer_frame.h"
#include "frame/services.h"
#include "tests/desktop/window_manager_view.h"
#include "tests/ui/ui_test_support.h"

#include <QApplication>
#include <QWindow>

namespace vc::desktop {

// The shown window of that name, or nullptr.
inline QWidget* visibleWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

class DesktopWindows {
public:
    DesktopWindows() { windows.start(); }
    ~DesktopWindows() { testing::WindowSetFixture::deleteClosedForms(); }
    DesktopWindows(const DesktopWindows&) = delete;
    DesktopWindows& operator=(const DesktopWindows&) = delete;

    DesktopServices services;
    WindowSet windows{services};
    WindowManagerView wm;

    // Waits until the window manager shows the form (mapped, framed if it has a frame)
    // and the program has seen it shown and framed (and so sent the activation and any
    // move that go with the show); gives its native window, 0 when that does not happen
    // in time.
    WId shown(QWidget* form) {
        if (!form)
            return 0;
        const WId window = form->winId();
        const bool framed = !form->windowFlags().testFlag(Qt::FramelessWindowHint);
        const bool managed = waitFor([&] {
            return wm.wmState(window) == WmState::Normal &&
                   (!framed || !wm.frameExtents(window).isNull()) &&
                   form->windowHandle()->isExposed() && OuterFrameSettled(*form);
        });
        return managed ? window : 0;
    }
};

} // namespace vc::desktop
