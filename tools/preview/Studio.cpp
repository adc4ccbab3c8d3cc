/*
 * Puts one asset at a time into a small world and photographs it with an orthographic camera. An
 * asset is instantiated in place of the previous one, its extent is measured, and the camera and
 * screen are fitted to that before a frame is captured. Where sequences were asked for and the
 * asset has a clip player, the player is stopped at chosen frames and all frames of a sequence
 * share one area, so that they can be compared. The pictures go to the contact sheet with their
 * captions.
 */
#include "tools/preview/Studio.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TiledMap.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/clips/TransformClip.h"
#include "tools/preview/Guides.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace preview {

using namespace engine;

namespace {

constexpr float MaxFittedZoom = 2;
constexpr float MaxPictureSize = 8192;
constexpr float MarginPixels = 10;

/// All that the object shows, its colliders and its origin.
Rect ExtentOf(const Object& object) {
    // A map is measured by its own size around the origin, without visiting its renderers or
    // colliders.
    if (const auto* map = object.Get<TiledMap>()) return Rect::FromCenter({0, 0}, map->Size());

    Rect extent;
    object.ForEachInChildren<Renderer>([&](const Renderer& renderer) { extent = extent.Union(renderer.GetBounds()); });
    object.ForEachInChildren<Collider>([&](const Collider& collider) { extent = extent.Union(collider.GetBounds()); });
    return extent;
}

/// Evenly spread frames, each labelled one in place of its nearest.
std::set<int> FramesToShow(const Sequence& sequence, int count) {
    std::vector<int> frames(count);
    // For 20 frames and a count of 8 this gives 0, 2, 5, 7, 10, 12, 15 and 17. A label at 11 then
    // replaces 10, the first of the two nearest.
    for (int i = 0; i < count; ++i) frames[i] = i * sequence.FrameCount / count;
    for (const auto& label : sequence.Labels) {
        *std::ranges::min_element(frames, {}, [&](int frame) { return std::abs(frame - label.Frame); }) = label.Frame;
    }
    // The set sorts the frames and drops repeats, so a sequence shorter than the count yields
    // fewer pictures.
    return {frames.begin(), frames.end()};
}

} // namespace

Studio::Studio(const std::filesystem::path& builtContent, Settings settings)
    : _settings(std::move(settings)), _assets(builtContent),
      _camera(_world.PersistentScene().CreateObject("Camera").Add<Camera>()) {
    _camera.Background = _settings.Background;
    // The subject is looked up when the overlay is drawn, so the guides follow whichever asset is
    // placed at that time.
    if (_settings.ShowsGuides)
        _guides = _graphics.DrawingOverlays.Subscribe([this](DrawList& list) { DrawGuides(list, *_subject); });
}

void Studio::Check(const std::string& key) {
    // Placing the asset is the check: whatever loading or instantiating it throws reaches the
    // caller. Transform clips have nothing to place.
    if (!_assets.Find<TransformClip>(key)) Place(key);
}

void Studio::Photograph(const std::string& key, ContactSheet& sheet) {
    if (_assets.Find<TransformClip>(key)) return;

    const Object& subject = Place(key);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole key.
    const std::string name = key.substr(key.rfind('/') + 1);
    auto* player = subject.GetInChildren<ClipPlayer>();
    if (!player || _settings.Sequences.empty()) {
        sheet.Add(TakePicture(ExtentOf(subject), static_cast<float>(_settings.CellSize)), name);
        return;
    }

    const auto isWanted = [this](const std::string& word) { return std::ranges::count(_settings.Sequences, word) > 0; };
    for (const Sequence& sequence : player->GetClip().Sequences()) {
        if (!isWanted("all") && !isWanted(sequence.Name)) continue;

        // Must come first, because PhotographSequence works on the player's current sequence.
        player->StopAt(sequence.Name);
        PhotographSequence(*player, name + " " + sequence.Name, sheet);
    }
}

// The returned object lasts until the next call, which destroys it before placing another.
Object& Studio::Place(const std::string& key) {
    if (_subject) _subject->DestroyImmediately();

    // A figure that has no template yet is shown at rest.
    ObjectTemplate bare;
    const auto* found = _assets.Find<ObjectTemplate>(key);
    if (!found)
        bare.Picture =
            ObjectTemplate::PlayingClip{std::make_shared<Clip>(_assets.Require<Figure>(key), std::vector<Sequence>())};

    _subject = (found ? *found : bare).Instantiate(_world.PersistentScene().Root());
    _subject->SetActive(true);
    return *_subject;
}

void Studio::PhotographSequence(ClipPlayer& player, const std::string& caption, ContactSheet& sheet) {
    const Sequence& sequence = player.CurrentSequence();
    // Joins the clip's reach over the sequence to the present extent, so that the framing stays
    // the same from one frame to the next.
    const Rect reach =
        player.GetObject().LocalToWorld() * player.GetClip().Reach(*player.GetClip().Find(sequence.Name));
    const Rect area = ExtentOf(*_subject).Union(reach);

    // Unless told otherwise, the frames fill one row.
    const float share =
        static_cast<float>(_settings.SheetWidth) / static_cast<float>(_settings.Frames) - 3 * MarginPixels;
    // The cell size limits the longer side, so a tall area gets more of it to fill its share of
    // the width. With 8 frames on 1900 pixels the share is 207.5; an area of 200 by 280 gets 207.5
    // * 1.4 = 290.5 and comes out 207.5 wide before margins. The clamp stops very tall areas from
    // making the row too high.
    const float cellSize =
        std::min(share * std::clamp(area.Height() / area.Width(), 1.f, 1.5f), static_cast<float>(_settings.CellSize));

    // Ending the row before and after gives each sequence rows of its own.
    sheet.EndRow();
    for (const int frame : FramesToShow(sequence, _settings.Frames)) {
        player.SetCurrentFrame(frame);
        std::string text = frame == 0 ? caption : fmt::format("{}/{}", frame, sequence.FrameCount);
        for (const auto& label : sequence.Labels) text += label.Frame == frame ? " " + label.Name : "";
        sheet.Add(TakePicture(area, cellSize), text);
    }
    sheet.EndRow();
}

Image Studio::TakePicture(Rect area, float cellSize) {
    // The setting has y down and the world has y up, so the box is flipped: 10,20,100,50 becomes
    // (10, -70) to (110, -20).
    if (const auto& box = _settings.Area; !box.empty()) area = {{box[0], -box[1] - box[3]}, {box[0] + box[2], -box[1]}};

    const float longerSide = std::max({area.Width(), area.Height(), 1.f});
    const float wanted = _settings.Zoom > 0 ? _settings.Zoom : std::min(cellSize / longerSide, MaxFittedZoom);
    // Caps the longer side at 8192 pixels before margins, even for a zoom that the user chose.
    const float zoom = std::min(wanted, MaxPictureSize / longerSide);

    _graphics.SetScreenSize(glm::ceil(area.Size() * zoom + 2 * MarginPixels));
    // The orthographic size is half the visible height in units. An area of 100 by 50 at zoom 2
    // makes a screen of 220 by 120 and a size of 30, margins included.
    _camera.OrthographicSize = _graphics.ScreenSize().y / zoom / 2;
    _camera.GetObject().SetPosition(area.Center());

    // Made for the first picture and then kept, so a run that just checks assets opens no window.
    if (!_window) _window.emplace(WindowOptions{.Width = 64, .Height = 64, .IsHidden = true});
    return _window->Capture(_graphics.BuildFrame());
}

} // namespace preview
