/*
 * Talks to the X server over Qt's own connection to limit what the window manager offers and to
 * learn the frame's size early. Small helpers wrap the xcb round trips and turn a failed reply
 * into an empty or none value, so the two public functions can go on or give up without handling
 * errors. Both first look for the connection and do nothing without one. Requests are only queued
 * by xcb, hence the flush after a batch that has no reply to wait for.
 */
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/window_manager.h"

namespace platform::window {

namespace {

// xcb allocates replies with malloc and leaves them to the caller, so they need free() rather than
// delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Null when Qt runs on another platform plugin, such as Wayland.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

// The 0 lets the server create a name it does not know yet, so none comes back only when the
// request fails. Each call waits for the server.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Reads at most 1024 units of 32 bits, that is 4096 bytes; anything beyond is cut off.
Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                                         xcb_atom_t type) {
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr));
}

std::vector<uint32_t> values32(xcb_connection_t* c, xcb_window_t w, const char* name,
                               xcb_atom_t type) {
    const auto r = property(c, w, atom(c, name), type);
    // An absent property has format 0 and so gives an empty list, just like a failed request.
    if (!r || r->format != 32) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    // The length is in bytes: 16 bytes make four values. They are copied out before the reply is
    // freed.
    return {v, v + xcb_get_property_value_length(r.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t w) {
    Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    return r ? r->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The window a running EWMH window manager names as its own; a stale name points nowhere.
xcb_window_t windowManager(xcb_connection_t* c, xcb_window_t root) {
    const auto check = values32(c, root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (check.empty()) return XCB_WINDOW_NONE;
    // The named window must carry the same property pointing to itself. If the manager has died
    // and its window is gone, this read comes back empty.
    const auto self = values32(c, check[0], "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (self.empty() || self[0] != check[0]) return XCB_WINDOW_NONE;
    return check[0];
}

std::string windowManagerName(xcb_connection_t* c, xcb_window_t wm) {
    const auto r = property(c, wm, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"));
    if (!r || r->format != 8) return {};
    return {static_cast<const char*>(xcb_get_property_value(r.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(r.get()))};
}

bool supports(xcb_connection_t* c, xcb_window_t root, const char* name) {
    const auto supported = values32(c, root, "_NET_SUPPORTED", XCB_ATOM_ATOM);
    const xcb_atom_t wanted = atom(c, name);
    for (uint32_t a : supported)
        if (a == wanted) return true;
    return false;
}

void setAtoms(xcb_connection_t* c, xcb_window_t w, const char* name, xcb_atom_t type,
              const std::vector<uint32_t>& values) {
    // Format 32 makes the server take the data as 32-bit units, so the count is of values, not
    // bytes.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, name), type, 32,
                        static_cast<uint32_t>(values.size()), values.data());
}

}  // namespace

void offerMoveAndCloseOnly(QWindow& window) {
    xcb_connection_t* c = connection();
    if (c == nullptr) return;
    const auto w = static_cast<xcb_window_t>(window.winId());

    // Motif hints: flags (functions, decorations), functions (move, close), decorations
    // (border, title, menu). Qt's own always offer resizing.
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    // The last two of the five fields are left at zero, and the flags do not claim them.
    setAtoms(c, w, "_MOTIF_WM_HINTS", motif, {0x1 | 0x2, 0x4 | 0x20, 0x2 | 0x8 | 0x10, 0, 0});

    // Openbox keeps minimising and full screen for every normal window whatever the hints
    // say; a toolbar keeps its title bar, menu and close box but loses both.
    const xcb_window_t root = rootOf(c, w);
    const xcb_window_t wm = windowManager(c, root);
    if (wm != XCB_WINDOW_NONE && windowManagerName(c, wm) == "Openbox") {
        // The types are listed by preference: a manager that does not know the first falls back to
        // the normal window.
        setAtoms(c, w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                 {atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"), atom(c, "_NET_WM_WINDOW_TYPE_NORMAL")});
    }
    xcb_flush(c);
}

std::optional<QMargins> frameMarginsBeforeShowing(QWindow& window) {
    xcb_connection_t* c = connection();
    if (c == nullptr) return std::nullopt;
    const auto w = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootOf(c, w);
    // Without a manager that supports the request no answer would come, and the wait below would
    // run its full time for nothing.
    if (windowManager(c, root) == XCB_WINDOW_NONE ||
        !supports(c, root, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = w;
    request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root window with the substructure masks, which is how a window manager receives
    // requests from clients.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);

    // The answer is a property on the window; Qt's event thread takes the notification, so
    // look for the property itself, for a moment at most.
    using namespace std::chrono;
    // The steady clock keeps the limit right even when the system time is changed.
    const auto until = steady_clock::now() + milliseconds(500);
    // Looks at least once. The calling thread is blocked meanwhile, for about half a second when
    // no answer comes.
    do {
        const auto e = values32(c, w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
        // The property lists left, right, top, bottom, while QMargins takes left, top, right,
        // bottom: {1, 2, 24, 5} becomes QMargins(1, 24, 2, 5).
        if (e.size() == 4)
            return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                            static_cast<int>(e[3]));
        std::this_thread::sleep_for(milliseconds(2));
    } while (steady_clock::now() < until);
    return std::nullopt;
}

}  // namespace platform::window
