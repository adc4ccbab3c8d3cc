/*
 * Binds values, templates, services and pools to a container and checks what comes out when they
 * are resolved. The components record what they were given in their Initialize parameters, and the
 * services write their making and disposal into a shared trace. Most bindings go into the
 * persistent scene's container, while the scene test also binds into a loaded scene's own, which
 * can see the persistent one.
 */
#include "engine/injection/Arguments.h"
#include "engine/injection/Factory.h"
#include "engine/injection/Pool.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Colour {
    std::string Name;
};

// Never defined and never bound, so a request for it has nothing to serve it: a pointer parameter
// then receives null, a reference parameter makes the injection fail.
struct Unbound;

struct Painter : Component {
    std::string Colours;
    Lazy<Painter> Self;
    std::size_t Brushes = 0;

    void Initialize(const Colour& own, Named<Colour, "spare"> spare, Unbound* optional, Lazy<Painter> self,
                    InChildren<Painter> brushes) {
        Colours = own.Name + ' ' + spare.Value.Name + (optional ? "!" : "");
        Self = self;
        Brushes = brushes.Value.size();
    }
};

// Declared ahead because Canvas and Easel name each other, which makes a cycle the container has
// to close.
struct Easel;

struct Canvas : Component {
    Easel* Stand = nullptr;
    void Initialize(Easel& easel) { Stand = &easel; }
};

struct Easel : Component {
    Canvas* Held = nullptr;
    void Initialize(Canvas& canvas) { Held = &canvas; }
};

struct Needy : Component {
    void Initialize(Unbound&) {}
};

// Number tells the instances apart in the trace. Having Colour as its base lets a service be bound
// under that type too.
template <int Number>
struct Service : Colour {
    std::vector<std::string>& Trace;

    explicit Service(std::vector<std::string>& trace) : Trace(trace) { Note("make"); }
    void Dispose() { Note("dispose"); }
    void Note(const std::string& what) { Trace.push_back(what + std::to_string(Number)); }
};

class ContainerTest : public WorldTest {
protected:
    Container& container = world.PersistentScene().GetContainer();
    Object& parent = NewObject();
};

TEST_F(ContainerTest, ServesEveryKindOfArgument) {
    // Three bindings of one type are told apart by condition, by none and by id. Painter's plain
    // parameter takes the conditional red over grey, the named one takes blue, and an outside
    // Resolve gets grey.
    container.BindValue(Colour{"red"}).WhenInjectedInto<Painter>();
    container.BindValue(Colour{"grey"});
    container.BindValue(Colour{"blue"}).WithId("spare");
    container.BindTemplate<Painter>(PlainTemplate<Painter>("Painter"), parent);

    auto& painter = container.Resolve<Painter>();

    EXPECT_EQ(painter.Colours, "red blue");
    EXPECT_EQ(&painter.Self.Value(), &painter);
    EXPECT_EQ(painter.Brushes, 1);
    EXPECT_EQ(container.Resolve<Colour>().Name, "grey");
}

TEST_F(ContainerTest, ComponentsMayNeedEachOther) {
    container.BindTemplate<Canvas>(PlainTemplate<Canvas>("Canvas"), parent);
    container.BindTemplate<Easel>(PlainTemplate<Easel>("Easel"), parent);

    auto& canvas = container.Resolve<Canvas>();

    EXPECT_EQ(canvas.Stand->Held, &canvas);
}

TEST_F(ContainerTest, AFailedInjectionLeavesNothingBehind) {
    container.BindTemplate<Needy>(PlainTemplate<Needy>("Needy"), parent);

    EXPECT_THROW(container.Resolve<Needy>(), std::logic_error);
    // Asked again, the binding must fail again rather than hand out a half-made component from the
    // first attempt.
    EXPECT_THROW(container.Resolve<Needy>(), std::logic_error);
    EXPECT_TRUE(parent.Children().empty());
}

TEST_F(ContainerTest, ASceneOwnsItsServicesAndInheritsTheApplications) {
    using Trace = std::vector<std::string>;
    container.BindInstance(trace);
    world.RegisterScene("Empty", [](Scene&) {});
    world.RegisterScene("Level", [](Scene& scene) {
        scene.GetContainer().Bind<Service<1>, Trace&>().PerRequest();
        scene.GetContainer().Bind<Service<2>, Trace&>().As<Colour>().NonLazy();
    });
    world.LoadScene("Level").Forget();
    Step();

    Container& level = world.ActiveScene()->GetContainer();
    // One instance serves both the concrete type and Colour, whereas PerRequest below makes a new
    // one for each call.
    EXPECT_EQ(&level.Resolve<Colour>(), &level.Resolve<Service<2>>());
    EXPECT_NE(&level.Resolve<Service<1>>(), &level.Resolve<Service<1>>());
    EXPECT_EQ(container.TryResolve<Colour>(), nullptr);

    world.LoadScene("Empty").Forget();
    Step();
    // NonLazy puts make2 at the loading, before any Resolve. Disposal runs when the next scene
    // replaces this one, with the service made first going last.
    EXPECT_THAT(trace, ElementsAre("make2", "make1", "make1", "dispose1", "dispose1", "dispose2"));
}

TEST_F(ContainerTest, APoolReusesWhatCameBackAndForgetsWhatWasDestroyed) {
    container.BindPool<Component>(PlainTemplate<Component>("Item"), parent, 1);
    auto& pool = container.Resolve<Pool<Component>>();

    Component& first = pool.Spawn();
    first.GetObject().SetParent(NewObject());
    pool.Despawn(first);
    // Returning an item twice must not enter it twice, or both Spawn calls below would yield the
    // same object.
    pool.Despawn(first);
    EXPECT_EQ(first.GetObject().Parent(), &parent);
    EXPECT_EQ(&pool.Spawn(), &first);
    EXPECT_NE(&pool.Spawn(), &first);

    // The item goes back and is then destroyed, so the next Spawn has to pass over it and supply a
    // live one.
    pool.Despawn(first);
    first.GetObject().DestroyImmediately();
    EXPECT_TRUE(pool.Spawn().IsActiveAndEnabled());
    EXPECT_EQ(pool.TotalCount(), 3);
}

} // namespace
} // namespace engine
