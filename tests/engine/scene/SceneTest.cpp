/*
 * Follows objects and components through their life: creation, frames, hiding, destruction, scene
 * changes and reparenting. A probe writes each hook it receives into a trace, which the container
 * injects and the tests compare as a whole, so the order matters as much as the content. Steps of
 * the world drive frames, scene loads and delayed work, while immediate destruction and changes of
 * activity show in the trace at once.
 */
#include "engine/scene/Template.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    void Initialize(Trace& trace) {
        // Has to come before any hook, since Note writes through this pointer, which is null until
        // then.
        _trace = &trace;
        Note("inject");
    }

    void Note(const std::string& hook) const { _trace->push_back(GetObject().Name + ' ' + hook); }

    Task<> NoteLater() {
        co_await Delay(1s);
        Note("resumed");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace* _trace = nullptr;
};

class SceneTest : public WorldTest {
protected:
    // Bound before a test adds its first Probe, as the injection of each one needs it.
    SceneTest() { world.PersistentScene().GetContainer().BindInstance(trace); }

    Trace TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(SceneTest, HooksRunInOrderAndAHiddenObjectIsCreatedWhenFirstShown) {
    Object& a = Instantiate(
        [](Object& parent) -> Object& {
            Object& object = parent.CreateChild("a").Add<Probe>().GetObject();
            object.CreateChild("b").Add<Probe>();
            object.CreateChild("hidden").Add<Probe>().SetActive(false);
            return object;
        },
        NewObject());
    // Injection covers the whole tree before any OnCreate runs, so components can rely on one
    // another there. The hidden object is injected too, but not created or enabled yet.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("a inject", "b inject", "hidden inject", "a create", "b create", "a enable", "b enable"));

    Step();
    // Each hook runs for all objects before the next hook begins, so no update sees an object that
    // has not started.
    EXPECT_THAT(TakeTrace(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

    a.Find("b")->SetActive(false);
    a.Find("hidden")->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("b disable", "hidden create", "hidden enable"));

    a.DestroyImmediately();
    // All the disabling comes before any destroying. Here b, already hidden, gets no second
    // disable but is still destroyed.
    EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "hidden disable", "a destroy", "b destroy", "hidden destroy"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndThenEmptiesHandles) {
    const Handle probe = NewObject().CreateChild("child").Add<Probe>();

    // Destroying the parent only marks it, so the handle to a component on its child still works
    // until the frame is over.
    probe->GetObject().Parent()->Destroy();
    EXPECT_TRUE(probe);

    Step();
    EXPECT_FALSE(probe);
    // An emptied handle throws when used instead of leading to a dead component.
    EXPECT_THROW(probe->Note("too late"), std::logic_error);
}

TEST_F(SceneTest, AListenerDestroyedDuringARaiseIsNotCalled) {
    Event<> event;
    Object& parent = NewObject("a");
    Probe& first = parent.Add<Probe>();
    Probe& second = parent.CreateChild("b").Add<Probe>();
    first.Listen(event, [&] {
        parent.DestroyImmediately();
        // Drops the notes of the destruction, so that the trace holds only what runs after it. A
        // note from the second listener, which went with its parent, would show up there.
        trace.clear();
        first.Note("finishes its handler");
    });
    second.Listen(event, [&] { second.Note("called"); });

    event.Raise();

    EXPECT_THAT(trace, ElementsAre("a finishes its handler"));
}

TEST_F(SceneTest, LoadingASceneReplacesAllButThePersistentObjects) {
    Handle<Probe> probe;
    world.RegisterScene("Level", [&](Scene& scene) { probe = scene.CreateObject("level").Add<Probe>(); });
    const Handle persistent = NewObject();
    world.LoadScene("Level").Forget();
    Step();
    // A separate copy, because loading the level again makes the builder overwrite probe.
    const Handle<Probe> old = probe;
    old->NoteLater().Forget();

    const auto load = world.LoadScene("Level");
    Step();
    // Goes well past the one-second delay of the old probe. Its coroutine must have ended with it,
    // so it never notes that it resumed.
    Step(2s);

    EXPECT_EQ(load.Result(), world.ActiveScene());
    EXPECT_TRUE(probe && persistent && !old);
    EXPECT_THAT(trace, testing::Not(testing::Contains("level resumed")));
    EXPECT_THROW(world.LoadScene("Nowhere").Result(), std::invalid_argument);
}

TEST_F(SceneTest, TransformsComposeAndReparentingKeepsWhatItIsToldTo) {
    Object& parent = NewObject();
    Object& child = parent.CreateChild("child");
    child.SetLocalPosition(Vec3(10, 0, 1));
    EXPECT_EQ(child.Position(), Vec3(10, 0, 1));

    parent.SetLocalPosition(Vec3(100, 50, 2));
    parent.SetLocalScale({2, 2});
    parent.SetLocalRotation(90);
    // The child's (10, 0) is doubled to (20, 0), turned by 90 degrees to (0, 20) and moved by
    // (100, 50), giving (100, 70). Depth is only added, 1 + 2 = 3. The rotation is not exact,
    // hence the tolerance.
    EXPECT_LT(glm::distance(child.Position(), Vec3(100, 70, 3)), 1e-4);

    child.SetParent(NewObject(), Keep::WorldPosition);
    // The new parent sits at the origin unscaled, so the kept world position shows up as the local
    // one.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(100, 70, 3)), 1e-4);
    // Putting a parent under its own child would close a loop in the tree, so it is refused.
    EXPECT_THROW(child.Parent()->SetParent(child), std::logic_error);
}

} // namespace
} // namespace engine
