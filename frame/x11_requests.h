#pragma once
// Small synchronous requests on an X connection, in the words of the window manager
// conventions (ICCCM, EWMH): atoms, 32-bit properties, the frame extents, and the client
// messages that ask the window manager for something.

#include <QMargins>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace vc::x11 {

// A reply of libxcb, which the caller frees.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The program's own X connection, the one Qt draws its windows through; nullptr off X11.
xcb_connection_t* applicationConnection();

xcb_atom_t atom(xcb_connection_t* c, const char* name);

// The values of a property of 32-bit items of that type; empty when it is absent.
std::vector<std::uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type);

// _NET_FRAME_EXTENTS: the frame the window manager draws (or said it would draw).
std::optional<QMargins> frameExtents(xcb_connection_t* c, xcb_window_t window);

// The root window of the window's screen.
xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window);

// A client message to the window manager about a window.
void sendToWindowManager(xcb_connection_t* c, xcb_window_t root, xcb_window_t window,
                         xcb_atom_t type, std::array<std::uint32_t, 5> data);

} // namespace vc::x11
