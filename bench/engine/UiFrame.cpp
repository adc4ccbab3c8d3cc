#include "bench/support/FrameTiming.h"
#include "engine/Engine.h"
#include "engine/drawing/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/controls/Slider.h"

namespace {

using namespace engine;

constexpr int BarsPerRow = 10;

/// Long enough for every digit to have been drawn, and every buffer to have grown.
constexpr int WarmUpFrames = 1000;

/// Lays out and batches timer bars on a world canvas, each of which moves and changes its text in every frame.
void UiFrame(benchmark::State& state) {
    ManualClock clock;
    Engine engine({.ContentFolder = QUORVEL_BUILD_FOLDER "/content"}, clock);
    Scene& scene = World::Current().PersistentScene();
    Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<ui::WorldCanvas>(scene.CreateObject("Camera").Add<Camera>());

    std::vector<Handle<ui::Slider>> bars;
    std::vector<Handle<ui::Text>> times;
    const ui::Element bar = ui::Embed<ui::Slider>(bars, [&times](ui::Slider& made) {
        return ui::Stack({ui::Element().Background("Sprites/Ui/bar_fill").Bind(made.Fill),
                          ui::Label({.Size = 28, .Outline = 0.1f}).Bind(times)})
            .Background("Sprites/Ui/bar_track")
            .Size(160, 44);
    });
    for (int i = 0; i < state.range(0); ++i) {
        bar.Build(canvas).SetPosition(Vec2(i % BarsPerRow, i / BarsPerRow) * Vec2(180, 90) - Vec2(810, 405));
    }

    int tick = 0;
    const auto frame = [&] {
        tick = (tick + 1) % WarmUpFrames;
        for (const auto& each : bars) each->SetValue(static_cast<float>(tick) / WarmUpFrames);
        for (const auto& time : times) time->SetNumber(tick);
        return bench::StepFrame(clock, engine);
    };

    for (int i = 0; i < WarmUpFrames; ++i) frame();
    bench::TimeFrames(state, frame);
}

BENCHMARK(UiFrame)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
