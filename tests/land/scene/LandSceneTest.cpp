/*
 * Checks what a player sees on the land after signing in: the buildings and the encounter, the
 * encounter's appearing clip and icon, the developers' cell labels, and a camera that stays still
 * when a building is selected. Each test skips the quests before signing in, then reaches the land
 * through its driver. Positions on the grid or in the world are turned into screen points for the
 * mouse and drags, and results are read back from scene objects or from the labels drawn.
 */
#include "client/core/camera/CameraController.h"
#include "client/core/state/GameController.h"
#include "client/land/constructions/Construction.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/level/LandLevelManager.h"
#include "client/land/ui/UIManager.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Box.h"
#include "tests/support/client/ClientTest.h"

#include <fmt/format.h>

#include <tuple>

namespace client {
namespace {

using namespace testing;

class LandSceneTest : public support::ClientTest {
protected:
    LandLevelManager& Driver() { return Resolve<LandLevelManager>(); }

    /// Moves the mouse over the middle of the cell and gives back the developers' labels of the next frame.
    std::vector<std::string> DebugLabelsOver(Vector2i cell) {
        // The centre keeps the mouse well away from the cell's borders, where a small rounding
        // error could name a neighbour instead.
        const Vec3 middle = Driver().Grid().GridPointToWorldPoint(cell, AbstractGrid::AnchorType::Center);
        Input::Current().PostMouseMove(ScreenPointOf(Vec2(middle)));
        // The move is only posted, so frames have to run before the labels can reflect it.
        Step(2);
        std::vector<std::string> texts;
        for (const auto& label : Graphics::Current().DebugLabels()) texts.push_back(label.Text);
        return texts;
    }
};

TEST_F(LandSceneTest, ANewcomerSeesTheCampWithItsBuildings) {
    server.SkipAllQuests();
    SignIn();
    const auto& composition = server.Profile().Land->composition.OrEmpty();
    // Each item of the profile's composition must have become one construction; a missing
    // composition counts as empty.
    EXPECT_EQ(Driver().Constructions.size(), composition.size());
    EXPECT_EQ(Driver().Encounters.size(), 1u);
    EXPECT_TRUE(Driver().IsMapLoaded);
    EXPECT_TRUE(IsShown("BuildButton"));
    EXPECT_FALSE(IsShown("LandButton"));
    Step(30);
    SavePicture("land");
}

TEST_F(LandSceneTest, AnEncounterShowsUpInAPuffOfDustBeforeItStandsIdle) {
    server.SkipAllQuests();
    SignIn();
    ASSERT_EQ(Driver().Encounters.size(), 1u);
    const Handle<Encounter> encounter = Driver().Encounters.begin()->second;
    // Sorts the encounter's clip players into figure and puff: the one with an "idle" sequence is
    // the figure, any other the puff. Inactive ones are searched too, so a hidden player is still
    // found, and a kind that isn't there stays null.
    const auto figureAndPuff = [&] {
        std::pair<ClipPlayer*, ClipPlayer*> players{};
        for (ClipPlayer* player : encounter->GetObject().GetAllInChildren<ClipPlayer>(Include::Inactive)) {
            (player->HasSequence("idle") ? players.first : players.second) = player;
        }
        return players;
    };

    const auto [figure, puff] = figureAndPuff();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(puff, nullptr) << "the appear clip plays as the encounter shows up";
    EXPECT_TRUE(figure->GetObject().IsActiveInHierarchy()) << "the figure shows under the puff";
    EXPECT_FALSE(figure->IsPlaying());
    EXPECT_TRUE(puff->IsPlaying());
    // The higher draw order puts the puff in front of the figure.
    EXPECT_GT(puff->GetDrawOrder(), figure->GetDrawOrder());
    SavePicture("encounter_appearing");

    // The players are looked up afresh at each check, since the puff counts as finished when its
    // player can no longer be found. The figure's pointer from the first lookup is used again
    // below.
    StepUntil([&] { return figureAndPuff().second == nullptr; }, std::chrono::seconds(5));
    EXPECT_TRUE(figure->IsPlaying());
    EXPECT_EQ(figure->CurrentSequence().Name, "idle");
}

TEST_F(LandSceneTest, AnEncountersIconStandsClearAboveItsFigure) {
    server.SkipAllQuests();
    SignIn();
    ASSERT_EQ(Driver().Encounters.size(), 1u);
    const Handle<Encounter> encounter = Driver().Encounters.begin()->second;
    ASSERT_TRUE(encounter->Icon);
    const Object& icon = encounter->Icon->GetObject();
    const Collider* figure = nullptr;
    for (const Collider* collider : encounter->GetObject().GetAllInChildren<Collider>(Include::Inactive)) {
        // The icon has a collider of its own under the same encounter; leaving it out makes the
        // remaining one the figure's.
        if (&collider->GetObject() != &icon) figure = collider;
    }
    ASSERT_NE(figure, nullptr);
    const Collider* iconCollider = icon.Get<Collider>();
    ASSERT_NE(iconCollider, nullptr);
    // The icon's lower edge must lie IconGap above the figure's upper edge, give or take half a
    // unit.
    EXPECT_NEAR(iconCollider->GetBounds().Min.y, figure->GetBounds().Max.y + Encounter::IconGap, 0.5f);
}

TEST_F(LandSceneTest, WithTheCheatsOnTheCellUnderTheMouseIsNamedForDevelopers) {
    server.SkipAllQuests();
    // Set before sign-in, so that the land starts with the cheats already on.
    Overrides.EnableCheats = true;
    SignIn();
    EXPECT_THAT(DebugLabelsOver({3, -2}), Contains("TileI (new): 3/-2"));
    EXPECT_THAT(DebugLabelsOver({-4, 5}), Contains("TileI (new): -4/5"));
    EXPECT_THAT(DebugLabelsOver({-4, 5}), Contains(StartsWith("Mouse: ")));
    SavePicture("grid_snap_aid");
    const Object* tester = Driver().GetObject().GetScene().Root().Find("TileSnapGridTester");
    ASSERT_NE(tester, nullptr);
    // The mouse was over the cell's centre, yet the tester stands at the cell's default anchor,
    // which shows that it snaps to the grid. The expected cell is the last one hovered, so this
    // depends on the order of the calls above.
    EXPECT_EQ(tester->Position(), Driver().Grid().GridPointToWorldPoint({-4, 5}, AbstractGrid::AnchorType::Default));
}

TEST_F(LandSceneTest, SelectingABuildingAtTheFootOrTheTopOfTheScreenLeavesTheCameraWhereItIs) {
    server.SkipAllQuests();
    SignIn();
    Camera& camera = Resolve<Camera>();
    // Lower edge of the resource bar on the screen, where y grows upwards; 20 less than this is
    // just below the bar.
    const float barsBottom = Get("Resources").Require<ui::Box>().ScreenRect().Min.y;
    // Where its context panel would cover the cottage's foot, and where its plate would run under the HUD.
    for (const auto& [type, isRoof, screenY] :
         {std::tuple{"b_cottage", false, 230.f}, std::tuple{"b_hq", true, barsBottom - 20}}) {
        SCOPED_TRACE(type);
        Construction* found = nullptr;
        for (const auto& [id, construction] : Driver().Constructions) {
            if (construction->Type == type) found = construction.Get();
        }
        ASSERT_NE(found, nullptr);
        Construction& building = *found;
        const Bounds bounds = building.GetBounds();
        // The edge that matters is the roof for the headquarters and the foot for the cottage.
        const Vec2 edge = ScreenPointOf(Vec2(bounds.Center().x, isRoof ? bounds.Max.y : bounds.Min.y));
        const Vec2 from = PointOn(Driver().GetObject());
        // Drags the ground by just the height that is missing. With the foot at 400 and a target
        // of 230, the drag is 170 downwards, and the building follows the finger.
        Drag(from, from + Vec2(0, screenY - edge.y));
        // Taken after the drag and before the taps, so that any difference found later comes from
        // the selecting.
        const Vec3 before = camera.GetObject().Position();
        // A tap collects what it may have made; the next selects it.
        Tap(building.GetObject());
        Settle();
        Step(3);
        Tap(building.GetObject());
        Step(3);
        ASSERT_TRUE(IsShown("InfoButton"));
        EXPECT_EQ(camera.GetObject().Position(), before);
        SavePicture(fmt::format("context_panel_{}", type));
        // Backs out of the selection, so that the next building starts without this one's panel.
        PressBack();
        PressBack();
    }
}

TEST_F(LandSceneTest, WithoutTheCheatsNoCellIsNamed) {
    server.SkipAllQuests();
    SignIn();
    // Matches the start of the label alone, so a label for any cell would fail the test, not just
    // one for 3/-2.
    EXPECT_THAT(DebugLabelsOver({3, -2}), Not(Contains(StartsWith("TileI"))));
}

} // namespace
} // namespace client
