#pragma once

#include <string>

namespace journey {

/// Does what a window manager does when the player closes the window. False if the display cannot be reached.
bool AskToClose(const std::string& display, unsigned long window);

} // namespace journey
