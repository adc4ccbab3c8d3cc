/*
 * Feeds the client records that make no sense, or good ones at awkward moments, and checks that it
 * keeps what is usable or leads the player to a scene that can stand. The data enters by an edited
 * profile before the sign-in, by rewriting responses on their way, by pushing them live, or by
 * changed content files. Pausing the server holds back its answers, which lets a test act while
 * the client waits. The results are read from the driver's registries, from the scene itself, and
 * from the log and the problems gathered during the run.
 */
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "rules/player/PlayerDeltaUpdate.h"
#include "tests/land/LandTest.h"

#include <algorithm>
#include <fstream>
#include <limits>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class BadDataTest : public LandTest {
protected:
    // The default id is made anew on each call, so records differ unless the caller passes the
    // same id on purpose.
    static EVCommon::Ref<LandCompositionItem> Item(std::string type, Vector2i pos, int level,
                                                   Guid id = Guid::NewGuid()) {
        return MakeRef<LandCompositionItem>({.id = id, .type = std::move(type), .pos = pos, .level = level});
    }

    // Looks through the lines gathered so far, so a match may stem from any earlier moment of the
    // test.
    bool HasLogged(std::string_view text) const {
        return std::ranges::any_of(LogLines,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    /// The client asks for the player's own land instead, and the server leaves that unread.
    void ShowANeighboursLandThatCannotStandWhileTheServerWaits() {
        SignIn();
        // A copy, so that the server's own land keeps its good name and can still be the way home.
        auto nowhere = MakeRef<LandPrototype>(*server.Profile().Land);
        nowhere->name = "m_nowhere";
        // Paused before the push, because the client asks for its own land as soon as the
        // neighbour's fails. The caller has to lift the pause, or the request stays unread.
        server.IsPaused = true;
        server.Push(LandResponse{.Id = Guid::NewGuid(), .Land = nowhere, .OwnerName = "Nobody"});
        StepUntil([&] { return HasLogged("The land could not be shown"); });
        Step(3);
    }
};

TEST_F(BadDataTest, ALandWithStrangeRecordsStandsWithWhatMakesSense) {
    const Guid twice = Guid::NewGuid();
    server.EditProfile([&](EVCommon::Player& player) {
        auto& land = *player.Land;
        land.composition->push_back(Item("b_nowhere", {20, 20}, 1));
        land.composition->push_back(Item("b_cottage", {20, 24}, 99));
        land.composition->push_back(Item("b_cottage", {24, 24}, 0));
        land.composition->push_back(Item("b_cottage", {28, 24}, -3));
        // Adding one to this level overflows an int, so the search for a next level is put to the
        // test here.
        land.composition->push_back(Item("b_cottage", {32, 24}, std::numeric_limits<int>::max()));
        // Two records with one id and different cells, to see which of them the land keeps.
        land.composition->push_back(Item("b_lantern", {30, 20}, 1, twice));
        land.composition->push_back(Item("b_lantern", {31, 20}, 1, twice));
        land.encounters->push_back({.id = Guid::NewGuid(), .type = "e_nowhere", .pos = {2, 12}});
        land.dungeons->push_back({.id = Guid::NewGuid(), .type = "d_nowhere", .pos = {3, 12}});
    });
    SignIn();
    // The land stands, with its HUD, without the encounter that nothing knows.
    EXPECT_TRUE(Driver().EnsureInitialized().IsDone());
    EXPECT_TRUE(IsShown("BuildButton"));
    EXPECT_EQ(Driver().Encounters.size(), 1u);
    // Two records do not count: the type that nothing knows, and one of the two lanterns that
    // share an id. The cottages of levels 99, 0, -3 and the largest int all stand.
    const std::size_t known = server.Profile().Land->composition->size() - 2;
    EXPECT_EQ(Driver().Constructions.size(), known);
    // The second record of a building takes the place of the first, which leaves no ghost behind.
    EXPECT_EQ(Driver().Constructions.Find(twice)->Get()->GridPosition(), (Vector2i{31, 20}));
    int copies = 0;
    // Counts the objects on the scene and not the registry's entries. The registry holds one entry
    // per id in any case, so a leftover building would not show there.
    for (const Object* child :
         Driver().GetObject().GetScene().Root().Find("LandLevelManager/Constructions")->Children()) {
        copies += child->Require<Construction>().Id == twice ? 1 : 0;
    }
    EXPECT_EQ(copies, 1);

    // Their screens open as for any other building.
    for (const auto& [id, construction] : Driver().Constructions) {
        // Picks out the added cottages by their cells, which begin at x = 20.
        if (construction->Type != "b_cottage" || construction->GridPosition().x < 20) continue;
        Resolve<SelectionTracker>().Select(construction.Get());
        Step();
        // For levels 99 and the largest int there must be no data of a next level. The low levels
        // pass whatever they have.
        EXPECT_FALSE(construction->NextLevelUpgradeData() && construction->Level > 50);
    }
    Step(5);
}

TEST_F(BadDataTest, EncountersOfOneBatchThatWantOneFreeCellAllStandOnIt) {
    std::vector<Guid> ids;
    server.EditProfile([&](EVCommon::Player& player) {
        for (int i = 0; i < 3; ++i) {
            ids.push_back(Guid::NewGuid());
            // The ids differ while the cell is the same, so nothing but the cell could make one
            // encounter displace another.
            player.Land->encounters->push_back({.id = ids.back(), .type = "arena", .pos = {2, 12}});
        }
    });
    SignIn();
    // The cell is free on the newcomer's land; each of the three is placed before any of them counts.
    for (const Guid& id : ids) {
        const auto* encounter = Driver().Encounters.Find(id);
        ASSERT_TRUE(encounter && *encounter);
        EXPECT_EQ((*encounter)->GridPosition(), (Vector2i{2, 12}));
    }
}

TEST_F(BadDataTest, ARandomEncounterSpawnedLiveStandsOnlyOnTheLandItIsFor) {
    SignIn();
    const std::size_t before = Driver().Encounters.size();
    // Both encounters are built alike apart from map and cell, so the map decides which of them
    // appears.
    const auto spawned = [&](std::string map, Vector2i pos) {
        return RandomEncounterState{
            .Encounter = {.Map = std::move(map), .Encounter = {.id = Guid::NewGuid(), .type = "arena", .pos = pos}},
            .SpawnedAt = Now()};
    };
    const RandomEncounterState here = spawned(server.Profile().Land->name, {4, 14});
    const RandomEncounterState elsewhere = spawned(GlobalEncounterItem::WorldMap, {6, 14});
    auto changes = MakeRef<RandomEncounterChangeSet>();
    changes->Add(RandomEncounterChangeSet::ChangeType::Added, here);
    changes->Add(RandomEncounterChangeSet::ChangeType::Added, elsewhere);
    server.Push(PlayerDeltaUpdateResponse{.Data = {.RandomEncounters = changes}});
    Step(5);
    // The two arrive in one change set, and the count shows that the foreign one was left out
    // without holding up the other.
    EXPECT_EQ(Driver().Encounters.size(), before + 1);
    EXPECT_TRUE(Driver().Encounters.Find(here.Id()));
    EXPECT_FALSE(Driver().Encounters.Find(elsewhere.Id()));

    auto removal = MakeRef<RandomEncounterChangeSet>();
    // The removal carries the same state as the addition, so it names the encounter by the same
    // id.
    removal->Add(RandomEncounterChangeSet::ChangeType::Removed, here);
    server.Push(PlayerDeltaUpdateResponse{.Data = {.RandomEncounters = removal}});
    Step(3);
    EXPECT_EQ(Driver().Encounters.size(), before);
}

TEST_F(BadDataTest, AProfileSentWithoutItsRandomEncountersShowsThoseSpawnedLater) {
    server.Rewrite = [](std::vector<IResponse>& responses) {
        for (auto& response : responses) {
            auto* profile = std::get_if<PlayerResponse>(&response);
            if (!profile || !profile->Player) continue;
            // The response is changed on a copy, which keeps the server's own profile complete.
            auto player = MakeRef<EVCommon::Player>(*profile->Player);
            // No list at all, which is not the same as an empty one: the client has to make a list
            // before it can add to it.
            player->RandomEncounters.reset();
            profile->Player = player;
        }
    };
    SignIn();
    const std::size_t before = Driver().Encounters.size();
    const auto [spawned, spawning] = RandomEncounterSpawned();
    server.Push(spawning);
    Step(5);
    EXPECT_EQ(Driver().Encounters.size(), before + 1);
    EXPECT_TRUE(Driver().Encounters.Find(spawned.Id()));

    // Its removal finds it in the list that the first one made.
    auto removal = MakeRef<RandomEncounterChangeSet>();
    removal->Add(RandomEncounterChangeSet::ChangeType::Removed, spawned);
    // Gold travels in the same update as the removal, so the counter shows that the rest of the
    // update was applied too.
    server.Push(PlayerDeltaUpdateResponse{.Data = {.ResourcesChanged = {{"gold", 1234}}, .RandomEncounters = removal}});
    Wait(2s);
    EXPECT_EQ(TextOf("Counter_gold/Count"), "1 234");
    EXPECT_EQ(Driver().Encounters.size(), before);
    EXPECT_THAT(*Game().Player()->RandomEncounters, IsEmpty());
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(BadDataTest, ChangesOfUnknownThingsChangeNothing) {
    SignIn();
    const std::size_t before = Driver().Constructions.size();
    // In turn: a partial update that names no known building, a removal with an unknown id, and a
    // new building of an unknown type.
    server.Push(ConstructionPartialUpdateResponse{});
    server.Push(DestroyConstructionResponse{.id = Guid::NewGuid()});
    server.Push(CreateConstructionResponse{Item("b_nowhere", {40, 40}, 1)});
    Step(3);
    EXPECT_EQ(Driver().Constructions.size(), before);
}

TEST_F(BadDataTest, ALandSentWithoutItsBuildingsTakesTheBuildingsThatComeLater) {
    // The server's own land keeps its list; only what the client reads lacks it.
    server.Rewrite = [](std::vector<IResponse>& responses) {
        for (auto& response : responses) {
            auto* profile = std::get_if<PlayerResponse>(&response);
            if (!profile || !profile->Player) continue;
            auto player = MakeRef<EVCommon::Player>(*profile->Player);
            // Copying the player copies just the reference to the land, so the land needs a copy
            // of its own. Otherwise the reset below would empty the server's land as well.
            player->Land = MakeRef<LandPrototype>(*player->Land);
            player->Land->composition.reset();
            profile->Player = player;
        }
    };
    SignIn();
    ASSERT_TRUE(Driver().Constructions.empty());

    const auto lantern = Item("b_lantern", {0, 12}, 1);
    server.Push(CreateConstructionResponse{lantern});
    ASSERT_TRUE(Driver().Constructions.Find(lantern->id));
    // Moves the building by its id from {0, 12} to {1, 12}. The position is read straight after
    // the push, with no step between, so the change must be applied on arrival.
    server.Push(ConstructionPartialUpdateResponse{.ConstructionId = lantern->id, .GridPosition = Vector2i{1, 12}});
    EXPECT_EQ(Driver().Constructions.Find(lantern->id)->Get()->GridPosition(), (Vector2i{1, 12}));

    server.Push(DestroyConstructionResponse{.id = lantern->id});
    Step(3);
    EXPECT_TRUE(Driver().Constructions.empty());
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(BadDataTest, AChangeThatArrivesWhileTheLandLoadsIsKept) {
    SignIn();
    ReopenTheOwnLandUpToItsMap();
    const auto item = Item("b_lantern", {0, 12}, 1);
    // The building can now reach the client twice, in the land that the server holds and in the
    // pushed response. It must neither get lost nor stand double.
    server.EditProfile([&](EVCommon::Player& player) { player.Land->composition->push_back(item); });
    server.Push(CreateConstructionResponse{item});
    WaitForScene("LandScene");
    ASSERT_TRUE(Driver().Constructions.Find(item->id));
    int copies = 0;
    for (const Object* child :
         Driver().GetObject().GetScene().Root().Find("LandLevelManager/Constructions")->Children()) {
        copies += child->Require<Construction>().Id == item->id ? 1 : 0;
    }
    EXPECT_EQ(copies, 1);
}

TEST_F(BadDataTest, ARandomEncounterThatArrivesWhileTheLandOpensStandsOnceAndItsTapOpensItsPopup) {
    SignIn();
    ReopenTheOwnLandUpToItsMap();
    // The profile takes the encounter, and the driver hears of it.
    const auto [spawned, spawning] = RandomEncounterSpawned();
    server.Push(spawning);
    WaitForScene("LandScene");
    Step(5);

    std::vector<Encounter*> standing;
    // Gathers the objects on the scene themselves, so that a second figure for the same encounter
    // cannot hide behind the registry.
    for (Encounter* encounter : Driver().GetObject().GetAllInChildren<Encounter>()) {
        if (encounter->Id == spawned.Id()) standing.push_back(encounter);
    }
    ASSERT_THAT(standing, SizeIs(1));
    const auto* registered = Driver().Encounters.Find(spawned.Id());
    ASSERT_TRUE(registered && *registered);
    // The registry has to hold the very object that is standing, or the player would tap one
    // encounter while updates reach another.
    EXPECT_EQ(registered->Get(), standing.front());
    EXPECT_EQ(standing.front()->GridPosition(), (Vector2i{4, 14}));

    // Brings the encounter to the middle of the view first, so that the tap can reach it.
    DragToMiddle(Driver().GetObject(), standing.front()->GetObject().Position());
    Tap(standing.front()->GetObject());
    ASSERT_TRUE(IsShown("StartButton"));
    EXPECT_EQ(Resolve<SelectionTracker>().CurrentSelected(), static_cast<ISelectable*>(standing.front()));
    Tap("StartButton");
    Settle();
    EXPECT_THAT(server.Received<EncounterEnterRequest>(), ElementsAre(Field(&EncounterEnterRequest::Id, spawned.Id())));
}

TEST_F(BadDataTest, LeavingTheLandWithTimersAndQuestionsPendingIsClean) {
    UpgradeTheHeadquarters();
    SignIn();
    PressBack();
    ASSERT_TRUE(IsShown("CancelButton"));
    // Held back until the map has been asked for, so that the answer with the land arrives during
    // the change of scene. The question and the upgrade's countdown are still pending at that
    // point.
    server.IsPaused = true;
    Resolve<INetworkManager>().SendRequest(LandRequest{.Id = Game().Player()->Id});
    Game().LoadScene(GameController::SceneMap);
    server.IsPaused = false;
    // The map starts to load, and the land's answer then takes the player home again.
    WaitForScene("LandScene");
    // Ends the upgrade on the land that was built anew, where the bubble has to appear as usual.
    Skip(1h);
    Step(5);
    Construction& hq = Building("b_hq");
    EXPECT_TRUE(Bubbles().ViewOf(hq.FloatingBubbleProvider()));
}

TEST_F(BadDataTest, ALandThatCannotStandGivesWayToOneThatCan) {
    // Saved before the name is overwritten, as the land has to be given back its map later in the
    // test.
    const std::string home = server.Profile().Land->name;
    server.EditProfile([&](EVCommon::Player& player) { player.Land->name = "m_nowhere"; });
    SignIn(GameController::SceneMap);
    EXPECT_THAT(LogLines, Contains(HasSubstr("The land could not be shown")));

    // The player's own land again, and then a neighbour's that cannot stand.
    server.EditProfile([&](EVCommon::Player& player) { player.Land->name = home; });
    server.Push(LandResponse{.Id = server.PlayerId(), .Land = server.Profile().Land});
    WaitForScene(GameController::SceneLand);
    auto nowhere = MakeRef<LandPrototype>(*server.Profile().Land);
    nowhere->name = "m_nowhere";
    server.Push(LandResponse{.Id = Guid::NewGuid(), .Land = nowhere, .OwnerName = "Nobody"});
    // Exactly one request: the client asks for its own land by itself once the neighbour's has
    // failed.
    StepUntil([&] { return server.Received<LandRequest>().size() == 1; });
    WaitForScene(GameController::SceneLand);
    EXPECT_TRUE(Game().IsCurrentLandOwner());
    // The broken lands may leave complaints about their map and nothing else.
    EXPECT_THAT(TakeProblems(), Each(HasSubstr("Missing asset: m_nowhere")));
}

TEST_F(BadDataTest, AMapWithoutItsTiledMapIsNoLandAndLeadsToTheWorldMap) {
    // Ground with its bounds, but not a tiled map.
    std::ofstream(OwnContent() / "m_flat.object.json") << R"({"collider": {"box": [0, 0, 4096, 2048]}})";
    server.EditProfile([&](EVCommon::Player& player) { player.Land->name = "m_flat"; });
    SignIn(GameController::SceneMap);
    // The object itself loads, so the reason logged is the lacking tiled map and not a missing
    // asset.
    EXPECT_THAT(LogLines, Contains(HasSubstr("The land could not be shown: The land's map has no tiled map: m_flat")));
    EXPECT_FALSE(HasLogged("The land is ready"));
    EXPECT_FALSE(IsShown("BuildButton"));
}

TEST_F(BadDataTest, ANeighboursLandThatCannotStandLeadsToTheMapWhenTheWayHomeIsRefused) {
    ShowANeighboursLandThatCannotStandWhileTheServerWaits();
    // An error of an unknown kind counts as the answer to the pending request for home, so the
    // client gives up waiting and turns to the map.
    server.Push(ErrorResponse{.Exception = NetworkException::Unknown});
    server.IsPaused = false;
    // The answer that the server still gives brings the player home from there.
    StepUntil([&] { return HasLogged("Loading scene MapScene"); });
    WaitForScene(GameController::SceneLand);
    EXPECT_TRUE(Game().IsCurrentLandOwner());
    EXPECT_THAT(TakeProblems(), Each(HasSubstr("Missing asset: m_nowhere")));
}

TEST_F(BadDataTest, AnErrorThatAnswersAnotherRequestLeavesTheWayHomeFromANeighboursLandThatCannotStandOpen) {
    ShowANeighboursLandThatCannotStandWhileTheServerWaits();
    // This error belongs to requests about buildings, so the client must not take it for a refusal
    // and goes on waiting.
    server.Push(ErrorResponse{.Exception = NetworkException::ConstructionNotExist});
    Step(3);
    server.IsPaused = false;
    WaitForScene(GameController::SceneLand);
    EXPECT_TRUE(Game().IsCurrentLandOwner());
    // Coming home is not enough: the player must not have been sent through the map on the way.
    EXPECT_FALSE(HasLogged("Loading scene MapScene"));
    EXPECT_THAT(TakeProblems(), Each(HasSubstr("Missing asset: m_nowhere")));
}

TEST_F(BadDataTest, ANeighboursLandThatCannotStandLeadsToTheMapWhenTheWayHomeIsLostWithTheConnection) {
    ShowANeighboursLandThatCannotStandWhileTheServerWaits();
    // The request for home is lost with the connection, so lifting the pause brings no answer to
    // it, and the map is where the player ends up.
    server.Drop();
    server.IsPaused = false;
    WaitForScene(GameController::SceneMap);
    EXPECT_THAT(TakeProblems(), Each(HasSubstr("Missing asset: m_nowhere")));
}

TEST_F(BadDataTest, AnEncounterWhoseFigureHasNoClipShowsUpInAPuffAllTheSameAndStaysHidden) {
    // The arena's figure, drawn without its clip.
    EditContent("Unit/u_barricade_front.object.json", [](std::string& figure) { figure = "{}"; });
    SignIn();
    ASSERT_EQ(Driver().Encounters.size(), 1u);
    const Handle<Encounter> encounter = Driver().Encounters.begin()->second;
    // The figure has no clip of its own, so the player found here is the puff's. Null later means
    // that the puff has been taken away.
    const auto puff = [&] { return encounter->GetObject().GetInChildren<ClipPlayer>(Include::Inactive); };
    ASSERT_TRUE(puff()) << "the appear clip plays over any figure";
    EXPECT_TRUE(puff()->IsPlaying());

    StepUntil([&] { return puff() == nullptr; }, 5s);
    for (const Renderer* renderer : encounter->GetObject().GetAllInChildren<Renderer>(Include::Inactive)) {
        // Inactive renderers are gathered too, so each one besides the icon's is looked at and has
        // to be hidden once the puff is over.
        if (renderer != &encounter->Icon->Renderer()) EXPECT_FALSE(renderer->GetObject().IsActiveInHierarchy());
    }
    EXPECT_TRUE(encounter->Icon->GetObject().IsActiveInHierarchy());
}

TEST_F(BadDataTest, AFigureWithAColliderFittedToNoPictureIsNoLandAndLeadsToTheWorldMap) {
    // The arena's figure, fitting its collider's outline to a clip that it does not have.
    EditContent("Unit/u_barricade_front.object.json",
                [](std::string& figure) { figure = R"({"collider": "outline"})"; });
    SignIn(GameController::SceneMap);
    // Unlike the empty figure above, this one asks for an outline that cannot be made without a
    // picture, so the whole land is refused and the log names the file.
    EXPECT_THAT(LogLines, Contains(HasSubstr("The land could not be shown: Unit/u_barricade_front.object.json")));
    EXPECT_FALSE(HasLogged("The land is ready"));
}

} // namespace
} // namespace client
