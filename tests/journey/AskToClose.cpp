/*
 * Opens its own short-lived X connection and sends the window a WM_DELETE_WINDOW client message,
 * which leaves the closing to the program that owns it.
 */
#include "tests/journey/AskToClose.h"

#include <X11/Xlib.h>

namespace journey {

bool AskToClose(const std::string& display, unsigned long window) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return false;

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool isSent = XSendEvent(connection, window, False, NoEventMask, &event) != 0;
    // Closing the display also flushes the queued event, so no separate XFlush is needed.
    XCloseDisplay(connection);
    return isSent;
}

} // namespace journey
