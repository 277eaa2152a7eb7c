/*
 * Reads and sets a window's window-manager state through the application's X connection: Motif
 * decorations, EWMH states such as skip-taskbar and above, frame extents, WM_STATE and the framed
 * place. Off X11 each public call does nothing and returns false, nullopt or nothing. An unmapped
 * window's states are edited in its _NET_WM_STATE property, while a mapped window's are asked of
 * the window manager by client message. The withdrawal checks tell whether the window manager
 * still holds an unmapped window, so that a show can map it again once it has been let go.
 */
#include "x11_window_properties.h"

#include "x11_requests.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace vc::x11 {
namespace {

// What the window manager announces on the root window, while it runs: a window manager
// that ended leaves its announcement behind, but its check window, which names itself, is
// gone with it.
bool liveWindowManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature) {
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = property32(c, root, check, XCB_ATOM_WINDOW);
    // The root must name exactly one window whose own check property holds that same value; a
    // stale announcement fails because its window is gone or no longer names itself.
    if (named.size() != 1 || property32(c, named[0], check, XCB_ATOM_WINDOW) != named)
        return false;
    const std::vector<uint32_t> supported =
        property32(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

// A window that is not mapped carries its states in a property that the window manager
// reads when it maps it (and drops when it unmaps it).
void changeUnmappedState(xcb_connection_t* c, xcb_window_t window, xcb_atom_t state, bool on) {
    const xcb_atom_t name = atom(c, "_NET_WM_STATE");
    std::vector<uint32_t> states = property32(c, window, name, XCB_ATOM_ATOM);
    const auto found = std::find(states.begin(), states.end(), state);
    // Nothing is written when the state already stands as asked, so repeated calls leave the
    // property untouched.
    if (on == (found != states.end()))
        return;
    if (on)
        states.push_back(state);
    else
        states.erase(found);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, name, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}

// The Motif hints as the window manager reads them: flags, functions, decorations,
// input mode, status.
constexpr uint32_t kHintFunctions = 1u << 0;
constexpr uint32_t kHintDecorations = 1u << 1;
constexpr uint32_t kFunctionMove = 1u << 2;
constexpr uint32_t kDecorationBorder = 1u << 1;
constexpr uint32_t kDecorationTitle = 1u << 3;

// WM_STATE's first value; ICCCM's Withdrawn where the window manager removed it.
constexpr uint32_t kWithdrawnState = 0;

uint32_t wmState(xcb_connection_t* c, xcb_window_t window) {
    const xcb_atom_t name = atom(c, "WM_STATE");
    const std::vector<uint32_t> state = property32(c, window, name, name);
    // A window with no WM_STATE, or one of another type, counts as withdrawn.
    return state.empty() ? kWithdrawnState : state[0];
}

bool framedByWindowManager(xcb_connection_t* c, xcb_window_t window) {
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    // A parent other than the root is taken as the window manager's frame still holding the
    // window.
    return tree && tree->parent != tree->root;
}

} // namespace

void setCaptionOnlyDecorations(WId window) {
    xcb_connection_t* c = applicationConnection();
    if (!c)
        return;
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    // The flags say that functions and decorations are given: only move is allowed, and only the
    // border and title are drawn, so the caption bar has no buttons.
    const std::array<uint32_t, 5> hints{kHintFunctions | kHintDecorations, kFunctionMove,
                                        kDecorationBorder | kDecorationTitle, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), motif, motif,
                        32, hints.size(), hints.data());
    xcb_flush(c);
}

bool available() {
    return applicationConnection() != nullptr;
}

void addSkipTaskbarState(WId window) {
    xcb_connection_t* c = applicationConnection();
    if (!c)
        return;
    // Skip-pager goes with skip-taskbar, and both are written as for an unmapped window, for the
    // window manager to read at its next map.
    for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        changeUnmappedState(c, static_cast<xcb_window_t>(window), atom(c, state), true);
    xcb_flush(c);
}

void setAboveState(WId window, bool above, bool mapped) {
    xcb_connection_t* c = applicationConnection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_atom_t state = atom(c, "_NET_WM_STATE_ABOVE");
    if (!mapped) {
        changeUnmappedState(c, id, state, above);
    } else if (const xcb_window_t root = rootOf(c, id); root != XCB_WINDOW_NONE) {
        // The _NET_WM_STATE message holds the action, the state, no second state, and source 1 for
        // an application.
        constexpr uint32_t kRemove = 0, kAdd = 1, kFromApplication = 1;
        sendToWindowManager(c, root, id, atom(c, "_NET_WM_STATE"),
                            {above ? kAdd : kRemove, state, 0, kFromApplication, 0});
    }
    xcb_flush(c);
}

std::optional<QMargins> frameExtents(WId window) {
    xcb_connection_t* c = applicationConnection();
    if (!c)
        return std::nullopt;
    return frameExtents(c, static_cast<xcb_window_t>(window));
}

bool givesFrameExtents(WId window) {
    xcb_connection_t* c = applicationConnection();
    if (!c)
        return false;
    const xcb_window_t root = rootOf(c, static_cast<xcb_window_t>(window));
    return root != XCB_WINDOW_NONE &&
           liveWindowManagerSupports(c, root, atom(c, "_NET_FRAME_EXTENTS"));
}

bool askFrameExtents(WId window) {
    xcb_connection_t* c = applicationConnection();
    if (!c)
        return false;
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_window_t root = rootOf(c, id);
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !liveWindowManagerSupports(c, root, request))
        return false;
    // The request carries no data; the answer comes as a _NET_FRAME_EXTENTS property change, which
    // x11_frame_events watches for.
    sendToWindowManager(c, root, id, request, {});
    return true;
}

bool withdrawalPending(WId window) {
    xcb_connection_t* c = applicationConnection();
    if (!c)
        return false;
    const auto id = static_cast<xcb_window_t>(window);
    // A WM_STATE other than withdrawn, or a window still inside a frame, means the window manager
    // has not yet let the window go.
    return wmState(c, id) != kWithdrawnState || framedByWindowManager(c, id);
}

ShowAfterWithdrawal mapAgainIfDropped(WId window) {
    const std::optional<FramedPlace> place = framedPlace(window);
    // With no place to be had, or a window already mapped, there is nothing to do.
    if (!place || place->mapped)
        return ShowAfterWithdrawal::Mapped;
    if (withdrawalPending(window))
        return ShowAfterWithdrawal::Pending;
    xcb_connection_t* c = applicationConnection();
    // The window was let go without being mapped, so the map is sent again.
    xcb_map_window(c, static_cast<xcb_window_t>(window));
    xcb_flush(c);
    return ShowAfterWithdrawal::MappedAgain;
}

std::optional<FramedPlace> framedPlace(WId window) {
    xcb_connection_t* c = applicationConnection();
    if (!c)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window);
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    const xcb_window_t root = rootOf(c, id);
    if (!attributes || root == XCB_WINDOW_NONE)
        return std::nullopt;
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr));
    if (!origin)
        return std::nullopt;
    // An unviewable window, mapped under an unmapped parent, also counts as mapped.
    return FramedPlace{attributes->map_state != XCB_MAP_STATE_UNMAPPED,
                       {origin->dst_x, origin->dst_y},
                       frameExtents(c, id)};
}

void moveInsideTo(WId window, QPoint inside) {
    xcb_connection_t* c = applicationConnection();
    if (!c)
        return;
    const std::array<uint32_t, 2> place{static_cast<uint32_t>(inside.x()),
                                        static_cast<uint32_t>(inside.y())};
    xcb_configure_window(c, static_cast<xcb_window_t>(window),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place.data());
    xcb_flush(c);
}

} // namespace vc::x11
