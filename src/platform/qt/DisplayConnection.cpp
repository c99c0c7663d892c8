/*
 * Tries one xcb connection; xcb_connect returns an object even on failure, so it is checked, then
 * disconnected.
 */
#include "platform/qt/DisplayConnection.h"

#include <xcb/xcb.h>

namespace platform {

bool CanConnectToDisplay() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

}  // namespace platform
