/*
 * Reads the desktop as the window manager sees it, over an XCB connection of its own that is
 * opened at construction and closed at destruction, and sends it the close and minimise requests a
 * taskbar would. Most queries come down to property, which reads the 32-bit values of a window
 * property. Atom-valued lists go through atomNames, which makes one name request per atom.
 * Root-window lists go through windows. The queries block on their replies, so what they return is
 * the server's state at the moment of the call.
 */
#include "window_manager_view.h"

#include "frame/x11_requests.h"

#include <QTest>

#include <algorithm>

#include <xcb/xcb.h>

namespace vc::desktop {
namespace {

using x11::ReplyPtr;

// Narrows Qt's WId to the 32-bit window id that XCB takes.
xcb_window_t id(WId window) {
    return static_cast<xcb_window_t>(window);
}

} // namespace

// connection_ is declared before root_, so it is set first, which the root_ initializer relies on;
// root_ is the first screen the setup lists.
WindowManagerView::WindowManagerView()
    : connection_(xcb_connect(nullptr, nullptr)),
      root_(xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root) {}

WindowManagerView::~WindowManagerView() {
    xcb_disconnect(connection_);
}

std::uint32_t WindowManagerView::atom(const char* name) const {
    return x11::atom(connection_, name);
}

std::vector<std::uint32_t> WindowManagerView::property(WId window, std::uint32_t name,
                                                       std::uint32_t type) const {
    return x11::property32(connection_, id(window), name, type);
}

// Reads the same first screen that root_ came from.
QSize WindowManagerView::screenSize() const {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

QMargins WindowManagerView::frameExtents(WId window) const {
    // A window with no reported extents gets zero margins, so outerFrame then gives just its
    // inside.
    return x11::frameExtents(connection_, id(window)).value_or(QMargins());
}

// The geometry reply gives the window's own size, and translating its origin to root_ gives its
// place on screen; the extents then grow it outward. For example, a 200x100 window at (50,80) with
// extents 4 left, 4 right, 24 top and 4 bottom gives (46,56) 208x128.
QRect WindowManagerView::outerFrame(WId window) const {
    const ReplyPtr<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id(window)), nullptr));
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, id(window), root_, 0, 0), nullptr));
    // If either request fails, the result is an empty rectangle.
    if (!size || !place)
        return {};
    return QRect(place->dst_x, place->dst_y, size->width, size->height)
        .marginsAdded(frameExtents(window));
}

// The property's type is its own atom; fewer than three values count as no hints, so every field
// reads 0.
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
    // The name in the reply is not null-terminated, so it is read with the length the reply gives.
    return name ? QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                      xcb_get_atom_name_name_length(name.get()))
                : QString();
}

QStringList WindowManagerView::atomNames(WId window, const char* name) const {
    QStringList names;
    // One name request per value, in the order the property lists them.
    for (const std::uint32_t value : property(window, atom(name), XCB_ATOM_ATOM))
        names.append(atomName(value));
    return names;
}

QSet<QString> WindowManagerView::atomNameSet(WId window, const char* property) const {
    const QStringList names = atomNames(window, property);
    // Duplicate names collapse into one entry.
    return {names.begin(), names.end()};
}

QSet<QString> WindowManagerView::states(WId window) const {
    return atomNameSet(window, "_NET_WM_STATE");
}

QSet<QString> WindowManagerView::allowedActions(WId window) const {
    return atomNameSet(window, "_NET_WM_ALLOWED_ACTIONS");
}

QStringList WindowManagerView::windowTypes(WId window) const {
    return atomNames(window, "_NET_WM_WINDOW_TYPE");
}

WmState WindowManagerView::wmState(WId window) const {
    const std::uint32_t state = atom("WM_STATE");
    const std::vector<std::uint32_t> values = property(window, state, state);
    // A missing WM_STATE counts as Withdrawn; otherwise the first value is cast straight to
    // WmState, so a value other than 0, 1 or 3 gives an unnamed enumerator.
    return values.empty() ? WmState::Withdrawn : static_cast<WmState>(values[0]);
}

// Reads a window-typed list from the root window and widens each 32-bit id to WId.
std::vector<WId> WindowManagerView::windows(const char* rootProperty) const {
    const std::vector<std::uint32_t> listed = property(root_, atom(rootProperty), XCB_ATOM_WINDOW);
    return {listed.begin(), listed.end()};
}

std::vector<WId> WindowManagerView::stackingOrder() const {
    return windows("_NET_CLIENT_LIST_STACKING");
}

bool WindowManagerView::manages(WId window) const {
    const std::vector<WId> clients = windows("_NET_CLIENT_LIST");
    return std::find(clients.begin(), clients.end(), window) != clients.end();
}

WId WindowManagerView::activeWindow() const {
    const std::vector<WId> active = windows("_NET_ACTIVE_WINDOW");
    // With no _NET_ACTIVE_WINDOW on the root, the result is 0.
    return active.empty() ? 0 : active[0];
}

bool WindowManagerView::pointerFree() const {
    // Tries to grab the pointer on the root with no event mask; the grab fails while another
    // client holds the pointer.
    const ReplyPtr<xcb_grab_pointer_reply_t> grab(xcb_grab_pointer_reply(
        connection_,
        xcb_grab_pointer(connection_, 0, root_, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME),
        nullptr));
    if (!grab || grab->status != XCB_GRAB_STATUS_SUCCESS)
        return false;
    // A successful grab is released and flushed at once, or this connection would keep the pointer
    // and every later check and drag would find it taken.
    xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    return true;
}

WId WindowManagerView::selectionOwner(const char* selection) const {
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, atom(selection)), nullptr));
    // The result is 0 if the request fails.
    return owner ? owner->owner : 0;
}

void WindowManagerView::closeWindow(WId window) const {
    // The second data field is the source indication; 2 marks the request as coming from a pager
    // or taskbar.
    constexpr std::uint32_t kFromPager = 2;
    x11::sendToWindowManager(connection_, root_, id(window), atom("_NET_CLOSE_WINDOW"),
                             {XCB_CURRENT_TIME, kFromPager, 0, 0, 0});
}

void WindowManagerView::minimiseWindow(WId window) const {
    // A first field of 3 asks for the iconic state, the same value as WmState::Iconic.
    constexpr std::uint32_t kIconic = 3;
    x11::sendToWindowManager(connection_, root_, id(window), atom("WM_CHANGE_STATE"),
                             {kIconic, 0, 0, 0, 0});
}

// QTest::qWaitFor processes events while it polls the condition and returns true as soon as the
// condition holds.
bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}

} // namespace vc::desktop
