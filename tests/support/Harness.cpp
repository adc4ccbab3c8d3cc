/*
 * Runs the engine on a clock that moves only when a test steps it, so a wait costs no real time.
 * Step, Wait, Skip and StepUntil all end in Frame, which advances the clock, lets client and
 * server finish talking, lays out the interface and then steps the engine. Whatever goes wrong on
 * the way is gathered as problems for the test to take.
 */
#include "tests/support/Harness.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/drawing/Image.h"
#include "engine/drawing/Window.h"
#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <cstdlib>

namespace support {

using namespace engine;

std::filesystem::path Harness::ContentFolder() {
    return std::filesystem::path(QUORVEL_BUILD_FOLDER) / "content";
}

std::filesystem::path Harness::PicturesFolder() {
    return std::filesystem::path(QUORVEL_BUILD_FOLDER) / "screenshots";
}

Harness::Harness() {
    // The last argument 0 keeps a value that is already set, so a run can choose another driver
    // from outside.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    log::SetConsoleEnabled(std::getenv("QUORVEL_TEST_LOG") != nullptr);

    _watches +=
        log::LineWritten().Subscribe([this](log::Level, std::string_view line) { LogLines.emplace_back(line); });
    _watches += UnobservedFailure().Subscribe([this](const std::string& text) { AddProblem("Failure: " + text); });
}

Harness::~Harness() {
    StopEngine();
}

void Harness::StartEngine(const std::filesystem::path& dataFolder, const std::filesystem::path& content) {
    StopEngine();
    _engine = std::make_unique<Engine>(EngineOptions{.ContentFolder = content, .DataFolder = dataFolder}, Clock);

    // These subscriptions need the new engine's services, so they are made after it and again at
    // each start.
    _watches += Assets::Current().Missing.Subscribe(
        [this](std::string_view key) { AddProblem("Missing asset: " + std::string(key)); });
    _watches += Localization::Current().StringMissing.Subscribe(
        [this](const std::string& key) { AddProblem("Missing string: " + key); });
}

void Harness::StopEngine() {
    _engine.reset();
    _window.reset();
}

void Harness::SetScreenSize(Vec2 pixels) {
    Graphics::Current().SetScreenSize(pixels);
    Step();
}

void Harness::AddProblem(std::string problem) {
    // A key that is missing on every frame is listed once, at the place where it first came up.
    if (std::ranges::find(_problems, problem) == _problems.end()) _problems.push_back(std::move(problem));
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(FrameLength);
}

void Harness::Wait(std::chrono::nanoseconds duration) {
    // Whole frames first, then one shorter frame for the rest: 50 ms become two frames of 20 ms
    // and one of 10 ms.
    Step(static_cast<int>(duration / FrameLength));
    if (const auto rest = duration % FrameLength; rest.count() > 0) Frame(rest);
}

void Harness::Skip(std::chrono::nanoseconds duration) {
    Frame(duration);
}

void Harness::StepUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    // The limit is virtual time: 30 s are 1500 frames of 20 ms. The condition is tested before the
    // first frame, so nothing advances if it already holds.
    const auto deadline = Clock.Elapsed() + limit;
    while (!condition()) {
        if (Clock.Elapsed() >= deadline) {
            throw std::runtime_error(
                fmt::format("Waited {} s in vain. Shown: {}", limit.count(), fmt::join(ShownTexts(), " | ")));
        }
        Step();
    }
}

void Harness::Frame(std::chrono::nanoseconds length) {
    Clock.Advance(length);
    SettleNetwork();
    // The game draws each frame, which places what was shown after the frame's own layout; here the answers just
    // settled may have shown more. A tap of this frame meets it where the player would see it.
    ui::UiSystem::Current().LayOut();
    _engine->Step();
}

void Harness::SettleNetwork() {
    // Loopback delivers at once, so the talk is over when neither side finds work.
    for (bool isBusy = true; isBusy;) {
        // Kept in a variable so that both sides are polled in each pass. A connection still being
        // made also counts as work, and keeps the loop going.
        const bool peerWorked = PollPeer();
        isBusy = Network::Current().Poll() || peerWorked || Network::Current().IsConnecting();
    }
}

void Harness::SavePicture(const std::string& name) {
    // Made on the first picture and then kept, so a test without pictures opens no window.
    if (!_window) _window = std::make_unique<Window>(WindowOptions{.IsHidden = true});

    std::filesystem::create_directories(PicturesFolder());
    _window->Capture(Graphics::Current().BuildFrame()).SavePng(PicturesFolder() / (name + ".png"));
}

} // namespace support
