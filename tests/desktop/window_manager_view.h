#pragma once
// The desktop as the window manager sees it, through an X connection of the test's own:
// the frames it draws, the hints and states windows carry, the stacking order, the owners
// of the selections; and the requests a taskbar or pager makes of it (close, minimise).

#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

struct xcb_connection_t;

namespace vc::desktop {

enum class WmState { Withdrawn = 0, Normal = 1, Iconic = 3 };

struct MotifHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
};

class WindowManagerView {
public:
    WindowManagerView();
    ~WindowManagerView();
    WindowManagerView(const WindowManagerView&) = delete;
    WindowManagerView& operator=(const WindowManagerView&) = delete;

    QSize screenSize() const;

    // The window's outer frame on the screen: its inside and the frame extents around it.
    QRect outerFrame(WId window) const;
    QMargins frameExtents(WId window) const;
    MotifHints motifHints(WId window) const;
    QSet<QString> states(WId window) const;         // _NET_WM_STATE, by atom name
    QSet<QString> allowedActions(WId window) const; // _NET_WM_ALLOWED_ACTIONS, by atom name
    QStringList windowTypes(WId window) const;      // _NET_WM_WINDOW_TYPE, by atom name
    WmState wmState(WId window) const;              // WM_STATE, Withdrawn when absent
    std::vector<WId> stackingOrder() const;         // bottom to top
    bool manages(WId window) const;                 // in _NET_CLIENT_LIST
    WId activeWindow() const;
    // Whether no program holds the pointer (a window manager does while it moves a window).
    bool pointerFree() const;
    // The window of the program that owns the selection (PRIMARY, CLIPBOARD); 0 for none.
    WId selectionOwner(const char* selection) const;

    // What a taskbar asks: close the window (as its close button), minimise it.
    void closeWindow(WId window) const;
    void minimiseWindow(WId window) const;

private:
    std::uint32_t atom(const char* name) const;
    QString atomName(std::uint32_t atom) const;
    QStringList atomNames(WId window, const char* property) const;
    QSet<QString> atomNameSet(WId window, const char* property) const;
    std::vector<WId> windows(const char* rootProperty) const;
    std::vector<std::uint32_t> property(WId window, std::uint32_t name, std::uint32_t type) const;
    void sendToWindowManager(WId window, std::uint32_t type, std::vector<std::uint32_t> data) const;

    xcb_connection_t* connection_;
    std::uint32_t root_;
};

// Waits, handling the program's events, until the condition holds or the time is up;
// gives whether it held. The limit is long: a busy machine may be slow, a held condition
// returns at once.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 15000);

} // namespace vc::desktop
