#include "x11_window_properties.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace vc::x11 {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                 xcb_atom_t type) {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
    const ReplyPtr<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The EWMH state the window manager announces on the root window.
bool windowManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature) {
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
    if (on == (found != states.end()))
        return;
    if (on)
        states.push_back(state);
    else
        states.erase(found);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, name, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}

// A request to the window manager about a managed window (EWMH client message).
void sendToWindowManager(xcb_connection_t* c, xcb_window_t root, xcb_window_t window,
                         xcb_atom_t type, std::array<uint32_t, 5> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

// The Motif hints as the window manager reads them: flags, functions, decorations,
// input mode, status.
constexpr uint32_t kHintFunctions = 1u << 0;
constexpr uint32_t kHintDecorations = 1u << 1;
constexpr uint32_t kFunctionMove = 1u << 2;
constexpr uint32_t kDecorationBorder = 1u << 1;
constexpr uint32_t kDecorationTitle = 1u << 3;

} // namespace

void setCaptionOnlyDecorations(WId window) {
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    const std::array<uint32_t, 5> hints{kHintFunctions | kHintDecorations, kFunctionMove,
                                        kDecorationBorder | kDecorationTitle, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), motif, motif,
                        32, hints.size(), hints.data());
    xcb_flush(c);
}

bool available() {
    return connection() != nullptr;
}

void addSkipTaskbarState(WId window) {
    xcb_connection_t* c = connection();
    if (!c)
        return;
    for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        changeUnmappedState(c, static_cast<xcb_window_t>(window), atom(c, state), true);
    xcb_flush(c);
}

void setAboveState(WId window, bool above, bool mapped) {
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_atom_t state = atom(c, "_NET_WM_STATE_ABOVE");
    if (!mapped) {
        changeUnmappedState(c, id, state, above);
    } else if (const xcb_window_t root = rootOf(c, id); root != XCB_WINDOW_NONE) {
        constexpr uint32_t kRemove = 0, kAdd = 1, kFromApplication = 1;
        sendToWindowManager(c, root, id, atom(c, "_NET_WM_STATE"),
                            {above ? kAdd : kRemove, state, 0, kFromApplication, 0});
    }
    xcb_flush(c);
}

std::optional<QMargins> frameExtents(WId window) {
    xcb_connection_t* c = connection();
    if (!c)
        return std::nullopt;
    const std::vector<uint32_t> e = property32(c, static_cast<xcb_window_t>(window),
                                               atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (e.size() != 4) // left, right, top, bottom
        return std::nullopt;
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                    static_cast<int>(e[3]));
}

std::optional<QMargins> requestFrameExtents(WId window, std::chrono::milliseconds limit) {
    xcb_connection_t* c = connection();
    if (!c)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_window_t root = rootOf(c, id);
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !windowManagerSupports(c, root, request))
        return std::nullopt;

    sendToWindowManager(c, root, id, request, {});
    xcb_flush(c);

    // Qt reads this connection's events on a thread of its own, so the answer, a property
    // set on the window, is looked for rather than waited for.
    const QDeadlineTimer deadline(limit);
    do {
        if (std::optional<QMargins> told = frameExtents(window))
            return told;
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

} // namespace vc::x11
