/*
 * Reads and writes SDL's clipboard while its video subsystem is up, and otherwise a string held in
 * this program; neither is copied to the other.
 */
#include "engine/platform/Clipboard.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <memory>

namespace engine {

namespace {

std::string& OwnClipboard() {
    static std::string text;
    return text;
}

} // namespace

std::string ClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return OwnClipboard();

    // SDL's string must be freed by the caller; the return copies it first.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        OwnClipboard() = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        log::Warning("The clipboard did not take the text: {}", SDL_GetError());
    }
}

} // namespace engine
