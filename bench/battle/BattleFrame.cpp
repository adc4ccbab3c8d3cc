/*
 * Times whole engine frames of a battle at rest, with two full grids of units. The setup builds
 * the combat areas, their grid views and a view for each unit, and starts the loading of the
 * clips. The warm-up frames then let the loads finish, and only after they are checked does the
 * timed loop begin. Time passes only through the manual clock, so the animations advance equally
 * in each frame, however long it takes to compute.
 */
#include "bench/support/FrameTiming.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/units/UnitBars.h"
#include "client/battle/units/UnitView.h"
#include "engine/Engine.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/MeshRenderer.h"
#include "rules/config/EncounterPrototype.h"

namespace {

using namespace client;

// At 16,667 microseconds a frame this is about five seconds of virtual time.
constexpr int WarmUpFrames = 300;

/// Repeats the idle loops of a battle's units, and draws them with their bars and grids; nothing plays the battle.
void BattleFrame(benchmark::State& state) {
    ManualClock clock;
    Engine engine({.ContentFolder = QUORVEL_BUILD_FOLDER "/content"}, clock);
    Scene& scene = World::Current().PersistentScene();
    scene.CreateObject("Camera").Add<Camera>().OrthographicSize = 800;

    const BattleGridLayoutProvider layouts;
    // Each area has its own heap allocation, so references to it stay valid when the vector grows.
    std::vector<std::unique_ptr<CombatArea>> areas;
    std::vector<Task<>> loads;
    const char* kinds[] = {"u_ranger", "u_raider", "u_captain", "u_fieldgun", "u_poacher", "u_sapper"};
    int id = 0;
    for (const GridSide side : {GridSide::Player, GridSide::Enemy}) {
        auto& area = *areas.emplace_back(std::make_unique<CombatArea>());
        area.Load(layouts.Get(EncounterPrototype::GridLayout::layout_15), side, 0);
        Object& object = scene.CreateObject("Grid");
        object.SetPosition(Vec2(side == GridSide::Player ? -330.f : 330.f, side == GridSide::Player ? -165.f : 165.f));
        object.Add<MeshRenderer>();
        auto& grid = object.Add<BattleGridView>();
        grid.Side = side;
        grid.GrowDirection = side == GridSide::Player ? GridDirection::LeftBottom : GridDirection::RightTop;
        grid.Load(area);

        for (const Vector2i cell : *area.Layout()) {
            auto prototype = MakeRef<UnitPrototype>();
            prototype->size = Vector2i::one;
            prototype->Upgrades.push_back(MakeRef<UnitUpgradeData>(UnitUpgradeData{.stats = {.hp = 100}}));
            // The kind is picked before id goes up: the unit with id 1 takes kinds[0], and the
            // second grid starts at kinds[3]. Thirty units make five of each kind.
            const char* kind = kinds[id % std::size(kinds)];
            auto unit = MakeRef<CombatUnit>(
                prototype, ++id, EncounterUnitConfig{.PrototypeName = kind, .Rank = 1, .Position = cell}, side, false);
            Object& unitObject = object.CreateChild(kind);
            unitObject.SetPosition(grid.GridPointToWorldPoint(cell));
            auto& view = unitObject.Add<UnitView>();
            view.GridView = grid;
            view.State = unit;
            grid.AddUnit(view);
            loads.push_back(view.ReloadMainAnimation());
            view.ReloadBars();
            // id is already raised here, so the second value runs from 41 to 70 and differs for
            // each unit.
            view.Bars->SetHPValues(100, 40 + id);
        }
    }

    const auto frame = [&] { return bench::StepFrame(clock, engine); };
    for (int i = 0; i < WarmUpFrames; ++i) frame();
    // A unit without its clip would make the frame cheaper than it should be. After SkipWithError
    // the timed loop runs no iterations.
    for (const auto& load : loads) {
        if (!load.IsDone()) state.SkipWithError("A unit's clip did not load");
    }

    bench::TimeFrames(state, frame);
}

BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond);

} // namespace
