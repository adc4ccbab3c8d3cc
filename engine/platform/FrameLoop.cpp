/*
 * Runs the engine in a window: each round turns the waiting SDL events into input, steps the
 * engine, presents the frame and then sleeps if a frame rate is set. Post sorts events by type,
 * and its helpers convert SDL's keys, buttons and coordinates for the current Input. Quitting is a
 * flag read only at the top of the loop, so the round in which it is set is still stepped and
 * presented.
 */
#include "engine/platform/FrameLoop.h"

#include "engine/Engine.h"
#include "engine/drawing/Window.h"

#include <SDL.h>

#include <optional>
#include <thread>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PASTE: return Key::Paste;
    default: break;
    }
    // By its place on the keyboard, so that it works in every layout.
    const bool isPaste = key.scancode == SDL_SCANCODE_V && (key.mod & KMOD_CTRL) != 0;
    return isPaste ? std::optional(Key::Paste) : std::nullopt;
}

void PostKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym);
    // A held back key counts as one press, while other keys, such as Backspace, repeat.
    if (!key || (key == Key::Back && event.repeat)) return;

    if (event.type == SDL_KEYDOWN) {
        Input::Current().PostKeystroke(*key);
    } else if (key == Key::Back) {
        Input::Current().PostBackKeyRelease();
    }
}

void PostMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    // SDL numbers left, middle and right 1 to 3; the side buttons come after them and are ignored.
    if (event.button > SDL_BUTTON_RIGHT) return;

    const PointerButton button = event.button == SDL_BUTTON_LEFT    ? PointerButton::Left
                                 : event.button == SDL_BUTTON_RIGHT ? PointerButton::Right
                                                                    : PointerButton::Middle;
    const PointerPhase phase = event.state == SDL_PRESSED ? PointerPhase::Began : PointerPhase::Ended;
    Input::Current().PostPointer(Pointer::MouseId(button), phase, window.ToScreen(Vec2(event.x, event.y)));
}

void PostFinger(const SDL_TouchFingerEvent& event, PointerPhase phase, const Window& window) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // SDL gives a finger's place as a fraction from the top, while y counts from the bottom here:
    // at a height of 1000 pixels, 0.25 becomes 750.
    Input::Current().PostPointer(std::abs(event.fingerId), phase, Vec2(event.x, 1 - event.y) * window.PixelSize());
}

void Post(const SDL_Event& event, const Window& window) {
    Input& input = Input::Current();
    switch (event.type) {
    case SDL_QUIT: return Application::Current().Quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PostKey(event.key);
    // Typed characters come from here and not from key presses, so the keyboard's layout has
    // already been applied.
    case SDL_TEXTINPUT: return input.PostKeystroke(std::string(event.text.text));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostMouseButton(event.button, window);
    case SDL_MOUSEMOTION: return input.PostMouseMove(window.ToScreen(Vec2(event.motion.x, event.motion.y)));
    case SDL_MOUSEWHEEL: return input.PostScroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN: return PostFinger(event.tfinger, PointerPhase::Began, window);
    case SDL_FINGERMOTION: return PostFinger(event.tfinger, PointerPhase::Moved, window);
    case SDL_FINGERUP: return PostFinger(event.tfinger, PointerPhase::Ended, window);
    default: return;
    }
}

/// This is also what shows and hides a phone's keyboard.
void SetTextInput(bool isWanted) {
    // This is called every frame, so it acts only on a change.
    if (isWanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;

    isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace

void RunInWindow(Engine& engine, Window& window) {
    // Fingers and the mouse are each heard as themselves, and not as each other too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const Application& application = Application::Current();
    Graphics& graphics = Graphics::Current();
    auto frameDue = SteadyClock::now();

    while (!application.IsQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Post(event, window);
        RunGuarded([&] { graphics.SetScreenSize(window.PixelSize()); });

        engine.Step();
        // Asked after the step, so that a change made during it takes effect in the same frame.
        SetTextInput(EventSystem::Current().IsTyping());
        RunGuarded([&] { window.Present(graphics.BuildFrame()); });

        if (application.TargetFrameRate <= 0) continue;
        const auto frameLength = SteadyClock::duration(std::chrono::seconds(1)) / application.TargetFrameRate;
        // Counting from the last due time keeps small oversleeps from adding up, and the second
        // bound limits the lag to one frame. At 50 frames a second, a due time of 100 ms becomes
        // 120; after a stall until 500 ms it becomes 480, so the missed frames are not made up in
        // a rush.
        frameDue = std::max(frameDue + frameLength, SteadyClock::now() - frameLength);
        std::this_thread::sleep_until(frameDue);
    }
}

} // namespace engine
