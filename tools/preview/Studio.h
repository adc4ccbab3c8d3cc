#pragma once

#include "engine/assets/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/drawing/Window.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "tools/preview/ContactSheet.h"

namespace engine {
class ClipPlayer;
}

namespace preview {

struct Settings {
    std::vector<std::string> Sequences;
    int Frames = 8;
    /// Pixels per unit; 0 to fit `CellSize`.
    float Zoom = 0;
    int CellSize = 0;
    int SheetWidth = 1900;
    /// x, y, width and height with y down, or empty for the whole asset.
    std::vector<float> Area;
    engine::Color Background;
    bool ShowsGuides = false;
};

/// Loads assets as the game does and takes their pictures.
class Studio {
public:
    Studio(const std::filesystem::path& builtContent, Settings settings);

    /// Throws what is wrong with the asset.
    void Check(const std::string& key);
    void Photograph(const std::string& key, ContactSheet& sheet);

private:
    engine::Object& Place(const std::string& key);
    void PhotographSequence(engine::ClipPlayer& player, const std::string& caption, ContactSheet& sheet);
    engine::Image TakePicture(engine::Rect area, float cellSize);

    Settings _settings;
    engine::ManualClock _clock;
    engine::Assets _assets;
    engine::Graphics _graphics;
    engine::Physics _physics;
    engine::World _world{_clock};
    engine::Camera& _camera;
    engine::Handle<engine::Object> _subject;
    engine::Subscription _guides;
    std::optional<engine::Window> _window;
};

} // namespace preview
