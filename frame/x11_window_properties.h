#pragma once
// The few X11 window properties that the window manager reads and that Qt does not set as
// these windows need them: a caption bar without buttons, no taskbar button, and the frame
// that the window manager will draw, asked for before the window is first shown; and where
// the window manager has put a window. Off X11 (or with no window manager that answers)
// each does nothing. None of them waits on the window manager.

#include <QMargins>
#include <QWidget>

#include <optional>

namespace vc::x11 {

// Decorations: a caption bar and a border only (no window menu, no minimise or maximise
// button); functions: move only, so no close button either, as a window without a control
// box. A window manager that keeps its close button anyway closes the window as the window's
// own close gesture does.
void setCaptionOnlyDecorations(WId window);

// Whether the windows are on X11, where these properties count.
bool available();

// Adds the skip-taskbar and skip-pager states to a window that is not mapped; the window
// manager reads them when it maps the window.
void addSkipTaskbarState(WId window);

// Puts the window into the band above other windows, or takes it out: a mapped window by
// asking the window manager, an unmapped one in the state it reads when it maps it.
void setAboveState(WId window, bool above, bool mapped);

// The frame the window manager draws (or said it would draw) around the window.
std::optional<QMargins> frameExtents(WId window);

// Whether the window manager running gives the frame extents of the windows it frames.
bool givesFrameExtents(WId window);

// Asks the window manager which frame it will draw around the window, and does not wait:
// the answer, where a window manager gives one, comes as the window's frame extents. Gives
// whether a running window manager that offers to answer was asked.
bool askFrameExtents(WId window);

// Whether the window manager still holds the window since the program unmapped it: it has
// not yet finished the withdrawal (it still frames the window or keeps its WM_STATE), and so
// may drop a map request sent now.
bool withdrawalPending(WId window);

// Settles a show whose map request was sent while the withdrawal was pending: where the
// window manager has since let the window go and it stands unmapped, it dropped the request,
// which is sent again.
enum class ShowAfterWithdrawal { Pending, Mapped, MappedAgain };
ShowAfterWithdrawal mapAgainIfDropped(WId window);

// Where the window stands as the X server knows it now.
struct FramedPlace {
    bool mapped;                   // and so framed and placed by any window manager
    QPoint clientOrigin;           // the inside's top-left corner on the screen
    std::optional<QMargins> frame; // the frame extents, where the window manager gives them
};
std::optional<FramedPlace> framedPlace(WId window);

// Asks for the window's inside to be put at a place on the screen (the window manager
// takes it by the window's gravity, which Qt sets to keep the inside where it is asked).
void moveInsideTo(WId window, QPoint inside);

} // namespace vc::x11
