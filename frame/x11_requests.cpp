/*
 * Wraps the few libxcb requests the window code needs; each waits for its reply and frees it
 * through ReplyPtr. A failed request gives XCB_ATOM_NONE, XCB_WINDOW_NONE, an empty vector or
 * nullopt rather than an error. Client messages are flushed at once.
 */
#include "x11_requests.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace vc::x11 {

xcb_connection_t* applicationConnection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type) {
    // A window that is gone is an answer too, not an error for the event loop to report.
    xcb_generic_error_t* error = nullptr;
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), &error));
    std::free(error);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so dividing by four gives the number of items.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::optional<QMargins> frameExtents(xcb_connection_t* c, xcb_window_t window) {
    const std::vector<std::uint32_t> e =
        property32(c, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (e.size() != 4) // left, right, top, bottom
        return std::nullopt;
    // The property holds left, right, top, bottom, while QMargins takes left, top, right, bottom,
    // hence the swapped indices.
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                    static_cast<int>(e[3]));
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
    const ReplyPtr<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

void sendToWindowManager(xcb_connection_t* c, xcb_window_t root, xcb_window_t window,
                         xcb_atom_t type, std::array<std::uint32_t, 5> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

} // namespace vc::x11
