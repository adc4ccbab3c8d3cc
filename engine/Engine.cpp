#include "engine/Engine.h"

namespace engine {
namespace {

/// How far a press may wander, as a share of the screen's height, and still be a tap.
constexpr float DragThreshold = 0.015f;

} // namespace

Engine::Engine(const EngineOptions& options, const Clock& clock)
    : _preferences(options.DataFolder), _localization(options.ContentFolder, _preferences, options.SystemLocale),
      _sound(options.ContentFolder, options.UseSoundDevice ? SoundDevice::Open() : nullptr),
      _assets(options.ContentFolder), _graphics(options.ScreenSize), _ui(options.ContentFolder), _world(clock),
      _frameBegun(_world.FrameBegun.Subscribe(this, &Engine::OnFrameBegun)),
      _frameUpdated(_world.FrameUpdated.Subscribe(&_ui, &ui::UiSystem::LayOut)) {}

void Engine::Step() {
    _graphics.BeginFrame();
    _world.Step();
    RunGuarded([this] { _graphics.UpdateVisibility(); });
    RunGuarded([this] { _sound.Update(); });
}

void Engine::OnFrameBegun() {
    // Input goes first, so that a tap meets the scene that the player saw.
    _input.BeginFrame();
    _events.DragThreshold = _graphics.ScreenSize().y * DragThreshold;
    _events.Process();
    _network.Poll();
}

} // namespace engine
