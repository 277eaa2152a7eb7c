#pragma once
// Word from the X server that the window manager may have framed, placed or moved a window:
// the window was mapped, reparented into a frame, configured, given frame extents or a
// window-manager state.

#include <QObject>
#include <QWidget>

#include <functional>

namespace vc::x11 {

// Calls onEvent, queued on the receiver's thread, after each such event of the window,
// until the receiver is destroyed or watches anew. Each receiver watches one window; a
// window may have several receivers. Off X11 it never calls.
void watchFrameEvents(WId window, QObject& receiver, std::function<void()> onEvent);

} // namespace vc::x11
