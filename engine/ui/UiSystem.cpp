/*
 * Runs the UI's part of a frame. When the overlay event fires, `Draw` updates the debug labels,
 * works off the queued layouts and paints the canvases in ascending priority. The queues are
 * filled through the header's private functions, and `LayOut` may add to them while it empties
 * them.
 */
#include "engine/ui/UiSystem.h"

#include "engine/drawing/Graphics.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"

#include <algorithm>

namespace engine::ui {

namespace {

/// Listeners to a new size may change the layout again. What has not settled by then waits for the next frame.
constexpr int MaxLayoutRounds = 8;

constexpr int DebugCanvasOrder = 10'000;
constexpr TextStyle DebugLabelStyle{.Size = 26, .Align = TopLeft, .Outline = 0.06f};

} // namespace

UiSystem::UiSystem(const std::filesystem::path& contentFolder)
    : _fontFile(contentFolder / "Fonts/Text.ttf"),
      _drawing(Graphics::Current().DrawingOverlays.Subscribe(this, &UiSystem::Draw)) {}

UiSystem::~UiSystem() = default;

const Font& UiSystem::GetFont() {
    if (!_font) _font = std::make_unique<Font>(_fontFile);
    return *_font;
}

GlyphAtlas& UiSystem::Glyphs() {
    if (!_glyphs) _glyphs = std::make_unique<GlyphAtlas>(GetFont());
    return *_glyphs;
}

void UiSystem::LayOut() {
    // A nested call returns at once; what it wanted done is picked up by a later round of the call
    // already running.
    if (std::exchange(_isLayingOut, true)) return;

    const auto workOff = [this](std::vector<Handle<Box>>& queue, auto work) {
        // Works on a copy, as the work may queue more boxes while the loop runs. The handle test
        // below skips boxes destroyed in the meantime.
        _working.assign(queue.begin(), queue.end());
        queue.clear();
        for (const Handle<Box>& box : _working) {
            if (box) RunGuarded([&] { work(*box); });
        }
    };

    for (int round = 0; round < MaxLayoutRounds && !(_dirtyRoots.empty() && _resized.empty()); ++round) {
        // Roots go first, so that sizes noted while laying out are reported in the same round.
        workOff(_dirtyRoots, [](Box& root) { root.LayOutNow(); });
        workOff(_resized, [](const Box& box) { box.Resized.Raise(); });
    }
    _isLayingOut = false;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Equal priorities keep their order of arrival: with 0, 5, 5 listed, another 5 goes last and
    // is drawn on top.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.Priority(), {}, &Canvas::Priority), &canvas);
}

void UiSystem::Draw(DrawList& list) {
    // Must precede the layout, which then settles what the labels have changed.
    ShowDebugLabels();
    LayOut();
    if (_glyphs) _glyphs->Trim();

    for (const Canvas* canvas : _canvases) {
        list.SetView(canvas->ToScreen());
        _painter.Paint(list, canvas->GetObject(), canvas->Layers());
    }
    list.SetView({});
}

void UiSystem::ShowDebugLabels() {
    const Graphics& graphics = Graphics::Current();
    const std::span<const DebugLabel> wanted = graphics.DebugLabels();

    if (!_debugCanvas && !wanted.empty()) {
        _debugCanvas = World::Current().PersistentScene().CreateObject("DebugLabels");
        _debugCanvas->Add<ScreenCanvas>(DebugCanvasOrder);
    }
    while (_debugLabels.size() < wanted.size()) Label(DebugLabelStyle).Bind(_debugLabels).Build(*_debugCanvas);

    // Surplus labels are hidden and kept for reuse: with five built and three wanted, the last two
    // are switched off.
    for (std::size_t i = 0; i < _debugLabels.size(); ++i) {
        Text& label = *_debugLabels[i];
        label.SetActive(i < wanted.size());
        if (i >= wanted.size()) continue;

        const Rect& area = wanted[i].Area;
        label.SetText(wanted[i].Text);
        label.SetColor(wanted[i].Tint);
        // Pixels become fractions of the screen: x = 480 on a width of 1920 gives 0.25.
        label.GetBox().SetAnchors({area.Min / graphics.ScreenSize(), area.Max / graphics.ScreenSize()});
    }
}

} // namespace engine::ui
