/*
 * Times frames of the chat screen while its list moves. The setup fills a container with the
 * services the chat resolves, puts the lines into ChatStorage, then loads and shows the chat. Each
 * frame sets a new scroll position before it steps the engine, so the list has to move in nearly
 * all of them.
 */
#include "bench/support/FrameTiming.h"
#include "client/core/modal/UIManagerBase.h"
#include "client/core/network/DummyNetworkManager.h"
#include "client/core/services/ChatStorage.h"
#include "client/core/services/KnownPlayersCache.h"
#include "client/screens/chat/ChatTemplate.h"
#include "engine/Engine.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace {

using namespace client;

constexpr int WarmUpFrames = 120;

/// How far the player's finger moves the list in a frame, in canvas units.
constexpr float ScrollStep = 37;

/// Draws the open chat while its list scrolls, with as many lines as the argument says.
void ChatScroll(benchmark::State& state) {
    ManualClock clock;
    Engine engine({.ContentFolder = QUORVEL_BUILD_FOLDER "/content"}, clock);
    Scene& scene = World::Current().PersistentScene();
    scene.CreateObject("Camera").Add<Camera>();
    Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<ui::ScreenCanvas>();

    DummyNetworkManager network;
    Container& container = scene.GetContainer();
    container.BindInstance(network).As<INetworkManager>();
    container.BindInstance(scene.CreateObject("UIManager").Add<UIManagerBase>());
    container.Bind<KnownPlayersCache, INetworkManager&>();
    container.Bind<ChatStorage, INetworkManager&>();
    container.BindTemplate<ChatInterface>(ui::TemplateOf(ChatTemplate), canvas);

    std::vector<ChatResponse> lines;
    for (int i = 0; i < state.range(0); ++i) {
        const std::string text =
            i % 3 == 0 ? "Short" : "A longer line of the evening's talk, which wraps onto two rows";
        lines.push_back({Timestamp::FromUnixTime(std::chrono::seconds(i)), ChatType::Guild, Guid::NewGuid(), text});
    }
    // The lines go in before the chat is loaded, so none arrives during the timed frames.
    container.Resolve<ChatStorage>().Data.AddRange(std::move(lines));

    ChatInterface& chat = container.Resolve<ChatInterface>();
    // The chat is inactive while it loads and is shown only afterwards; the step that follows
    // gives it one frame before scrolling starts.
    chat.GetObject().SetActive(false);
    chat.Load();
    chat.GetObject().SetActive(true);
    engine.Step();

    ChatViewAdapter& list = *chat.ChatViewAdapter;
    float position = 0;
    const auto frame = [&] {
        position += ScrollStep;
        // Past the end the list jumps back to the top: with a maximum of 100 the positions go 37,
        // 74, 0, 37.
        if (position > list.MaxScrollPosition()) position = 0;
        list.SetScrollPosition(position);
        return bench::StepFrame(clock, engine);
    };

    for (int i = 0; i < WarmUpFrames; ++i) frame();
    bench::TimeFrames(state, frame);
    // Counts the row objects under "Content" after the run, to set against the number of lines in
    // the argument.
    state.counters["rows"] = static_cast<double>(list.GetObject().Find("Content")->Children().size());
}

BENCHMARK(ChatScroll)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
