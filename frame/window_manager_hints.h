#pragma once
// What a window asks of the window manager beyond Qt's own flags: a caption bar without
// buttons, no taskbar button, and its place above other windows while its flags say it
// stays on top. The hints are written whenever the window manager is about to read them:
// when the native window is made and before every show (the window manager drops the
// window's states when it is hidden).

class QWidget;

namespace vc {

// Platform: as Qt asks for it (or none, for a frameless window).
enum class CaptionBar { Platform, CaptionOnly };
enum class TaskbarButton { Shown, Skipped };

struct WindowManagerHints {
    CaptionBar captionBar;
    TaskbarButton taskbarButton;
};

// Keeps the hints on the form for its whole life.
void KeepWindowManagerHints(QWidget& form, WindowManagerHints hints);

// The hints a form keeps; a form that keeps none shows its caption bar as Qt makes it and
// has a taskbar button.
WindowManagerHints WindowManagerHintsOf(const QWidget& form);

} // namespace vc
