#pragma once

#include "engine/assets/Assets.h"
#include "engine/drawing/Graphics.h"
#include "engine/input/EventSystem.h"
#include "engine/localization/Localization.h"
#include "engine/net/Network.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>

namespace engine {

struct EngineOptions {
    std::filesystem::path ContentFolder;
    /// Where the preferences are kept; when empty, they last for this run only.
    std::filesystem::path DataFolder;
    /// The language to start in unless one is stored, such as "ru_RU".
    std::string SystemLocale;
    /// In pixels, until a window says otherwise.
    Vec2 ScreenSize{1920, 1080};
    bool UseSoundDevice = false;
};

/// All the engine's services, each of which is reached through its own `Current()`, and the order of a frame.
/// It needs no window: `RunInWindow` gives it one, and tests step it by hand.
class Engine {
public:
    Engine(const EngineOptions& options, const Clock& clock);

    /// Runs one frame, without drawing it.
    void Step();

private:
    void OnFrameBegun();

    Application _application;
    Preferences _preferences;
    Localization _localization;
    Sound _sound;
    Network _network;
    Assets _assets;
    Graphics _graphics;
    Physics _physics;
    Input _input;
    EventSystem _events;
    ui::UiSystem _ui;
    /// Last, so that the scenes go first.
    World _world;
    Subscription _frameBegun;
    Subscription _frameUpdated;
};

} // namespace engine
