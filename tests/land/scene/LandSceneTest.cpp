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

namespace client {
namespace {

using namespace testing;

class LandSceneTest : public support::ClientTest {
protected:
    LandLevelManager& Driver() { return Resolve<LandLevelManager>(); }

    /// Moves the mouse over the middle of the cell and gives back the developers' labels of the next frame.
    std::vector<std::string> DebugLabelsOver(Vector2i cell) {
        const Vec3 middle = Driver().Grid().GridPointToWorldPoint(cell, AbstractGrid::AnchorType::Center);
        Input::Current().PostMouseMove(ScreenPointOf(Vec2(middle)));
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
    EXPECT_GT(puff->GetDrawOrder(), figure->GetDrawOrder());
    SavePicture("encounter_appearing");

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
        if (&collider->GetObject() != &icon) figure = collider;
    }
    ASSERT_NE(figure, nullptr);
    const Collider* iconCollider = icon.Get<Collider>();
    ASSERT_NE(iconCollider, nullptr);
    EXPECT_NEAR(iconCollider->GetBounds().Min.y, figure->GetBounds().Max.y + Encounter::IconGap, 0.5f);
}

TEST_F(LandSceneTest, WithTheCheatsOnTheCellUnderTheMouseIsNamedForDevelopers) {
    server.SkipAllQuests();
    Overrides.EnableCheats = true;
    SignIn();
    EXPECT_THAT(DebugLabelsOver({3, -2}), Contains("TileI (new): 3/-2"));
    EXPECT_THAT(DebugLabelsOver({-4, 5}), Contains("TileI (new): -4/5"));
    EXPECT_THAT(DebugLabelsOver({-4, 5}), Contains(StartsWith("Mouse: ")));
    SavePicture("grid_snap_aid");
    const Object* tester = Driver().GetObject().GetScene().Root().Find("TileSnapGridTester");
    ASSERT_NE(tester, nullptr);
    EXPECT_EQ(tester->Position(), Driver().Grid().GridPointToWorldPoint({-4, 5}, AbstractGrid::AnchorType::Default));
}

TEST_F(LandSceneTest, TheContextPanelNeverCoversTheBuildingItBelongsTo) {
    server.SkipAllQuests();
    SignIn();
    Construction* cottage = nullptr;
    for (const auto& [id, construction] : Driver().Constructions) {
        if (construction->Type == "b_cottage") cottage = construction.Get();
    }
    ASSERT_NE(cottage, nullptr);
    Camera& camera = Resolve<Camera>();
    const auto bottomOnScreen = [&] { return camera.WorldToScreenPoint(Vec2(cottage->GetBounds().Min)).y; };

    // Pan until the cottage stands at the foot of the screen, where its panel will open.
    Resolve<CameraController>().MoveDelta(camera.ScreenToWorldPoint({0, bottomOnScreen() - 230}) -
                                          camera.ScreenToWorldPoint({0, 0}));
    Step();
    ASSERT_LT(bottomOnScreen(), 300);
    // The first tap collects what it has made; the second selects it.
    Tap(cottage->GetObject());
    Settle();
    Step(3);
    Tap(cottage->GetObject());
    Step(3);
    ASSERT_TRUE(IsShown("InfoButton"));
    float panelTop = 0;
    for (const ui::Button* button : Get("InfoButton").Parent()->GetAllInChildren<ui::Button>())
        panelTop = std::max(panelTop, button->GetBox().ScreenRect().Max.y);
    EXPECT_GE(bottomOnScreen(), panelTop);
    SavePicture("context_panel_low_building");
}

TEST_F(LandSceneTest, TheNamePlateOfABuildingNearTheTopStandsClearOfTheHud) {
    server.SkipAllQuests();
    SignIn();
    Construction* hall = nullptr;
    for (const auto& [id, construction] : Driver().Constructions) {
        if (construction->Type == "b_hq") hall = construction.Get();
    }
    ASSERT_NE(hall, nullptr);
    Camera& camera = Resolve<Camera>();
    const auto topOnScreen = [&] { return camera.WorldToScreenPoint(Vec2(hall->GetBounds().Max)).y; };

    // Pan until the hall's roof stands just under the resource bars, where its plate will open.
    const float barsBottom = Get("Resources").Require<ui::Box>().ScreenRect().Min.y;
    Resolve<CameraController>().MoveDelta(camera.ScreenToWorldPoint({0, topOnScreen() - barsBottom + 20}) -
                                          camera.ScreenToWorldPoint({0, 0}));
    Step();
    ASSERT_GT(topOnScreen(), barsBottom - 60);
    Tap(hall->GetObject());
    Step(3);
    ASSERT_TRUE(IsShown("InfoButton"));
    const Rect plate = Get("ConstructionTitle").Require<ui::Box>().ScreenRect();
    EXPECT_LE(plate.Max.y, Get("Resources").Require<ui::Box>().ScreenRect().Min.y);
    EXPECT_LE(plate.Max.y, Get("PreferencesButton").Require<ui::Box>().ScreenRect().Min.y);
    float panelTop = 0;
    for (const ui::Button* button : Get("InfoButton").Parent()->GetAllInChildren<ui::Button>())
        panelTop = std::max(panelTop, button->GetBox().ScreenRect().Max.y);
    // The hall rises clear of its panel, or, where the plate and the panel leave it too little room, as far as the
    // plate lets it.
    const float hudBottom = std::min(Get("Resources").Require<ui::Box>().ScreenRect().Min.y,
                                     Get("PreferencesButton").Require<ui::Box>().ScreenRect().Min.y);
    if (camera.WorldToScreenPoint(Vec2(hall->GetBounds().Min)).y < panelTop) {
        EXPECT_NEAR(plate.Max.y, hudBottom - UIManager::ContextPanelClearance, 1);
    }
    SavePicture("name_plate_high_building");
}

TEST_F(LandSceneTest, WithoutTheCheatsNoCellIsNamed) {
    server.SkipAllQuests();
    SignIn();
    EXPECT_THAT(DebugLabelsOver({3, -2}), Not(Contains(StartsWith("TileI"))));
}

} // namespace
} // namespace client
