/*
 * Times the scene and drawing code without an Engine: the frame lambda drives World and Graphics
 * by hand. One clip and one sprite are shared by all the objects, so the argument changes the
 * number of objects but not of textures. Graphics exists before the first object is made, and the
 * warm-up runs the same lambda as the timed loop.
 */
#include "bench/support/FrameTiming.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/Texture.h"
#include "engine/scene/World.h"

#include <random>

namespace {

using namespace engine;

constexpr int AnimatedShare = 10;
constexpr int LimbCount = 8;
constexpr int WarmUpFrames = 60;

/// A chain of limbs, each swinging on the one before.
std::vector<Figure::Part> Limbs(const Sprite& sprite) {
    std::vector<Figure::Part> limbs;
    for (int i = 0; i < LimbCount; ++i) {
        // Limb 0 hangs from "root", limb 1 from "0", and so on to limb 7, so a turn near the root
        // carries through the whole chain.
        limbs.push_back({.Name = std::to_string(i), .Parent = i == 0 ? "root" : limbs.back().Name, .Picture = sprite});
    }
    return limbs;
}

Sequence Swing() {
    // Tracks find their limbs by name, so these must match the names given in Limbs. The last key
    // equals the first, so the loop closes without a jump.
    Sequence swing{.Name = "idle", .FrameCount = 24};
    for (int i = 0; i < LimbCount; ++i)
        swing.Tracks.push_back({std::to_string(i), &Pose::Rotate, {{0, -9}, {12, 9}, {24, -9}}});
    return swing;
}

/// Updates, sorts and batches sprites that are all in view, a tenth of them jointed figures.
void SceneFrame(benchmark::State& state) {
    const Sprite sprite = Sprite::Of(std::make_shared<Texture>(64, 64, Texture::Kind::Editable));
    const Figure figure(Limbs(sprite));
    const auto clip = std::make_shared<const Clip>(figure, std::vector{Swing()});

    ManualClock clock;
    Graphics graphics;
    World world(clock);
    world.PersistentScene().CreateObject("Camera").Add<Camera>();

    // A fixed seed gives the same layout in each run, which keeps timings comparable.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> place(-500, 500);
    for (int i = 0; i < state.range(0); ++i) {
        Object& object = world.PersistentScene().CreateObject("Thing");
        // Braces fix the order of the three calls from left to right; parentheses would leave it
        // to the compiler.
        object.SetPosition(Vec3{place(random), place(random), place(random)});
        if (i % AnimatedShare == 0) {
            // Figures start at different frames: i = 0, 10, 20, 30 gives 0, 10, 20, 6, with twelve
            // distinct starts before they repeat.
            object.Add<ClipPlayer>(clip).SetCurrentFrame(i % Swing().FrameCount);
        } else {
            object.Add<SpriteRenderer>(&sprite);
        }
    }

    const auto frame = [&] {
        clock.Advance(std::chrono::microseconds(16'667));
        graphics.BeginFrame();
        world.Step();
        graphics.UpdateVisibility();
        return graphics.BuildFrame().Batches().size();
    };

    for (int i = 0; i < WarmUpFrames; ++i) frame();
    bench::TimeFrames(state, frame);
}

BENCHMARK(SceneFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
