#pragma once

namespace engine {

class Engine;
class Window;

/// Feeds the engine the window's input and shows its frames, until the game quits, the window is closed or the
/// program is interrupted.
void RunInWindow(Engine& engine, Window& window);

} // namespace engine
