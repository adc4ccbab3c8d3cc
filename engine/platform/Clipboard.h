#pragma once

#include <string>

namespace engine {

// The system's clipboard; without a display, one of this program's own.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

} // namespace engine
