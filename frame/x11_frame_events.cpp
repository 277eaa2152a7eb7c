/*
 * Routes X events about watched windows to queued callbacks. One static native event filter is
 * made at the first watch, using the application's connection, and it keeps a multimap from window
 * to receiver and callback. For each xcb event it works out the window the event concerns, then
 * queues the callback of every live receiver of that window. The filter never consumes an event.
 */
#include "x11_frame_events.h"

#include "x11_requests.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>

#include <unordered_map>

namespace vc::x11 {
namespace {

struct Watch {
    QPointer<QObject> receiver;
    std::function<void()> onEvent;
};

class FrameEventFilter final : public QAbstractNativeEventFilter {
public:
    explicit FrameEventFilter(xcb_connection_t* c)
        : frameExtents_(atom(c, "_NET_FRAME_EXTENTS")), wmState_(atom(c, "WM_STATE")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    void watch(xcb_window_t window, QObject& receiver, std::function<void()> onEvent) {
        // A new watch replaces the receiver's earlier one, whatever window that was for. Entries
        // whose receiver has been destroyed, so that their QPointer is null, are dropped here too.
        std::erase_if(watches_, [&](const auto& entry) {
            return !entry.second.receiver || entry.second.receiver == &receiver;
        });
        watches_.emplace(window, Watch{&receiver, std::move(onEvent)});
    }

    // Only looks; Qt handles every event as before, and the receiver hears of it later.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto [first, last] =
            watches_.equal_range(windowOf(*static_cast<xcb_generic_event_t*>(message)));
        for (auto it = first; it != last; ++it)
            if (QObject* receiver = it->second.receiver)
                QMetaObject::invokeMethod(receiver, it->second.onEvent, Qt::QueuedConnection);
        return false;
    }

private:
    xcb_window_t windowOf(const xcb_generic_event_t& event) const {
        // Masking off the high bit, which marks an event sent by another client, lets sent events
        // match as well.
        switch (event.response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            return reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
        case XCB_REPARENT_NOTIFY:
            return reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window;
        case XCB_CONFIGURE_NOTIFY:
            return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
        case XCB_PROPERTY_NOTIFY: {
            const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            // Other property changes give no window, and XCB_WINDOW_NONE is never a key, because a
            // zero window is never watched.
            return change.atom == frameExtents_ || change.atom == wmState_
                       ? change.window
                       : xcb_window_t{XCB_WINDOW_NONE};
        }
        default:
            return XCB_WINDOW_NONE;
        }
    }

    xcb_atom_t frameExtents_;
    xcb_atom_t wmState_; // the window manager has taken the window on, or let it go
    std::unordered_multimap<xcb_window_t, Watch> watches_; // a window may have several
};

} // namespace

void watchFrameEvents(WId window, QObject& receiver, std::function<void()> onEvent) {
    xcb_connection_t* c = applicationConnection();
    if (!c || !window)
        return;
    // The filter is made once, with the connection of the first call, and lasts until the program
    // ends.
    static FrameEventFilter filter(c);
    filter.watch(static_cast<xcb_window_t>(window), receiver, std::move(onEvent));
}

} // namespace vc::x11
