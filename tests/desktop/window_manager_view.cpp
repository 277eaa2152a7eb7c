#include "window_manager_view.h"

#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vc::desktop {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_window_t id(WId window) {
    return static_cast<xcb_window_t>(window);
}

} // namespace

WindowManagerView::WindowManagerView()
    : connection_(xcb_connect(nullptr, nullptr)),
      root_(xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root) {}

WindowManagerView::~WindowManagerView() {
    xcb_disconnect(connection_);
}

std::uint32_t WindowManagerView::atom(const char* name) const {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : 0;
}

std::vector<std::uint32_t> WindowManagerView::property(WId window, std::uint32_t name,
                                                       std::uint32_t type) const {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, id(window), name, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

QSize WindowManagerView::screenSize() const {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

QMargins WindowManagerView::frameExtents(WId window) const {
    const std::vector<std::uint32_t> e =
        property(window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (e.size() != 4) // left, right, top, bottom
        return {};
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                    static_cast<int>(e[3]));
}

QRect WindowManagerView::outerFrame(WId window) const {
    const ReplyPtr<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id(window)), nullptr));
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, id(window), root_, 0, 0), nullptr));
    if (!size || !place)
        return {};
    return QRect(place->dst_x, place->dst_y, size->width, size->height)
        .marginsAdded(frameExtents(window));
}

MotifHints WindowManagerView::motifHints(WId window) const {
    const std::uint32_t motif = atom("_MOTIF_WM_HINTS");
    const std::vector<std::uint32_t> hints = property(window, motif, motif);
    if (hints.size() < 3)
        return {};
    return {hints[0], hints[1], hints[2]};
}

QString WindowManagerView::atomName(std::uint32_t atom) const {
    const ReplyPtr<xcb_get_atom_name_reply_t> name(
        xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
    return name ? QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                      xcb_get_atom_name_name_length(name.get()))
                : QString();
}

QStringList WindowManagerView::atomNames(WId window, const char* name) const {
    QStringList names;
    for (const std::uint32_t value : property(window, atom(name), XCB_ATOM_ATOM))
        names.append(atomName(value));
    return names;
}

QSet<QString> WindowManagerView::states(WId window) const {
    const QStringList names = atomNames(window, "_NET_WM_STATE");
    return {names.begin(), names.end()};
}

QStringList WindowManagerView::windowTypes(WId window) const {
    return atomNames(window, "_NET_WM_WINDOW_TYPE");
}

WmState WindowManagerView::wmState(WId window) const {
    const std::uint32_t state = atom("WM_STATE");
    const std::vector<std::uint32_t> values = property(window, state, state);
    return values.empty() ? WmState::Withdrawn : static_cast<WmState>(values[0]);
}

std::vector<WId> WindowManagerView::stackingOrder() const {
    const std::vector<std::uint32_t> clients =
        property(root_, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    return {clients.begin(), clients.end()};
}

WId WindowManagerView::activeWindow() const {
    const std::vector<std::uint32_t> active =
        property(root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active[0];
}

void WindowManagerView::sendToWindowManager(WId window, std::uint32_t type,
                                            std::vector<std::uint32_t> data) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id(window);
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

void WindowManagerView::closeWindow(WId window) const {
    constexpr std::uint32_t kFromPager = 2;
    sendToWindowManager(window, atom("_NET_CLOSE_WINDOW"), {XCB_CURRENT_TIME, kFromPager});
}

void WindowManagerView::minimiseWindow(WId window) const {
    constexpr std::uint32_t kIconic = 3;
    sendToWindowManager(window, atom("WM_CHANGE_STATE"), {kIconic});
}

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}

} // namespace vc::desktop
