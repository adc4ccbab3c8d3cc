/*
 * Pushes single responses into the running game hub and checks the events it raises, the player it
 * keeps and the scene it moves to. The fixture signs in with a stored token, swaps the large
 * scenes for empty ones and records the names of raised events. Most checks follow Push directly,
 * because the hub handles a response before Push returns; only scene changes have to be waited
 * for. The order of the names matters as much as their presence, since ElementsAre compares both.
 */
#include "client/core/state/GameController.h"

#include "client/core/state/IPlayerContextExtension.h"
#include "engine/scene/World.h"
#include "tests/support/client/ClientTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// What the hub makes of each response, with the scenes replaced by empty ones so that any state may be pushed.
class GameControllerTest : public support::ClientTest {
protected:
    GameControllerTest() {
        // With a token in place Launch passes the login by itself, so no button has to be tapped
        // here.
        StoreToken(server.Token());
        Launch();
        // Registered after Launch, to take the place of the client's own scenes, and before the
        // wait below, so that the land reached there is already the empty one.
        for (const auto* scene : {"LandScene", "MapScene", "BattleScene"})
            World::Current().RegisterScene(scene, [](Scene&) {});
        WaitForScene("LandScene");
        // Drops what the start itself sent, so tests can look at the first or the only request of
        // a kind.
        server.ForgetRequests();

        Watch(Game().ResourcesChanged, "resources");
        Watch(Game().ResourceLimitsChanged, "limits");
        Watch(Game().ArmyChanged, "army");
        Watch(Game().EncountersChanged, "encounters");
        Watch(Game().GlobalProducersChanged, "producers");
        Watch(Game().LandCompositionItemChanged, "construction");
        Watch(Game().PreconditionMaybeChanged, "preconditions");
    }

    // The handler takes none of the event's arguments, so events with different arguments can
    // share it. The name is copied into the handler because it outlives this call.
    template <class... Args>
    void Watch(const Event<Args...>& event, std::string name) {
        watches += event.Subscribe([this, name] { _raised.push_back(name); });
    }

    // Returns the names of the events that one response raises, in order. The list is cleared
    // first, so earlier pushes do not show, and no step is made, so an event raised later would be
    // missed.
    std::vector<std::string> RaisedBy(const IResponse& response) {
        _raised.clear();
        server.Push(response);
        return _raised;
    }

    /// The server's profile as a reconnect would bring it, with a battle under way.
    PlayerResponse ProfileInBattle(Guid landId) {
        // Works on a copy, so setting the land and the battle leaves the server's own profile as
        // it was.
        auto profile = MakeRef<Player>(Player(server.Profile()));
        profile->CurrentLandId = landId;
        profile->CurrentEncounter = MakeRef<EncounterState>({.Id = someId});
        return {profile, Game().CurrentServerTime()};
    }

    // Only asks for the scene that the battle leads back to. The caller waits for it, as that
    // scene is what the tests differ in.
    void EnterAndLeaveBattle() {
        server.Push(EncounterEnterResponse{});
        WaitForScene("BattleScene");
        Game().LoadEncounterParentScene();
    }

    const Guid someId = Guid::NewGuid();
    Subscriptions watches;

private:
    std::vector<std::string> _raised;
};

TEST_F(GameControllerTest, ADeltaRaisesTheEventsOfThePartsThatItHas) {
    // A delta without any part still raises the event about preconditions.
    EXPECT_THAT(RaisedBy(PlayerDeltaUpdateResponse{}), ElementsAre("preconditions"));

    Amounts table;
    ChangeSet<LandEncounterItem> encounters;
    watches += Game().ResourcesChanged.Subscribe([&](const Amounts& resources) { table = resources; });
    watches += Game().EncountersChanged.Subscribe([&](const auto& changes) { encounters = changes; });

    const LandEncounterItem came{.id = someId, .type = "came"}, went{.type = "went"};
    const auto changes = MakeRef<RandomEncounterChangeSet>();
    // The two changes are of different kinds and belong to different maps. The event must sort
    // them into Added and Removed and hand over the bare items.
    changes->Add(RandomEncounterChangeSet::ChangeType::Removed, {.Encounter = {"home", went}});
    changes->Add(RandomEncounterChangeSet::ChangeType::Added, {.Encounter = {"global_map", came}});
    const PlayerDeltaUpdate delta{.ResourcesChanged = {{"gold", 7}},
                                  .ArmyChanged = {{"u_ranger", UnitConfig{}}},
                                  .ResourceLimitsChanged = {{"gold", 9}},
                                  .RandomEncounters = changes,
                                  .GlobalProducersChanged = {{someId, GlobalProducerConfig{}}}};

    // The order is the hub's own and not that of the delta's fields: the army stands before the
    // limits in the delta, but its event comes after theirs.
    EXPECT_THAT(RaisedBy(PlayerDeltaUpdateResponse{delta}),
                ElementsAre("resources", "limits", "army", "encounters", "producers", "preconditions"));
    // A delta is merged into the resources: gold ends at 7, while wood, which it does not mention,
    // keeps the profile's amount.
    EXPECT_THAT(*table, IsSupersetOf({Pair("gold", 7), Pair("wood", server.Profile().resources.at("wood"))}));
    EXPECT_THAT(*encounters.Added, ElementsAre(came));
    EXPECT_THAT(*encounters.Removed, ElementsAre(went));

    // Unlike a delta, this response replaces the whole table, so iron alone is left, and no event
    // about preconditions follows.
    EXPECT_THAT(RaisedBy(ResourceUpdateResponse{{{"iron", 1}}}), ElementsAre("resources"));
    EXPECT_THAT(*Game().Player()->resources, ElementsAre(Pair("iron", 1)));
}

TEST_F(GameControllerTest, AConstructionIsCreatedPatchedInPartAndDestroyedAfterItsEvent) {
    const auto& composition = Game().Player()->Land->composition;
    const auto countBefore = composition.size();
    const auto created =
        MakeRef<LandCompositionItem>({.id = someId, .pos = {3, 4}, .producer = MakeRef<ProducerConfig>()});
    EXPECT_THAT(RaisedBy(CreateConstructionResponse{created}), ElementsAre("construction", "preconditions"));

    // Names no construction, so no item changes and only the preconditions are announced.
    EXPECT_THAT(RaisedBy(ConstructionPartialUpdateResponse{.Level = 9}), ElementsAre("preconditions"));
    EXPECT_THAT(RaisedBy(ConstructionPartialUpdateResponse{.ConstructionId = someId, .Level = 2}),
                ElementsAre("construction", "preconditions"));
    // A new construction is appended, so its index is the count from before it was created.
    const auto item = composition[countBefore];
    EXPECT_EQ(item->level, 2);
    // The position and the producer were absent from the partial update and must keep their values
    // from the creation.
    EXPECT_EQ(item->pos, Vector2i(3, 4));
    EXPECT_TRUE(item->producer);

    std::vector<std::size_t> countsSeen;
    watches += Game().LandCompositionItemDestroyed.Subscribe([&] { countsSeen.push_back(composition.size()); });
    // The same construction is destroyed twice in one message. The event comes before the removal
    // and is raised even when nothing is found: with 5 items at first, the handler sees 6, then 5,
    // and 5 remain.
    server.PushTogether({DestroyConstructionResponse{someId}, DestroyConstructionResponse{someId}});
    EXPECT_THAT(countsSeen, ElementsAre(countBefore + 1, countBefore));
    EXPECT_EQ(composition.size(), countBefore);
}

TEST_F(GameControllerTest, AResponseThatLacksItsRecordChangesNothingAndTheHarnessHearsOfIt) {
    const Player before = *Game().Player();
    // Copying the player copies only the reference to its land, so the size is noted now. Read
    // through the copy later, it could have changed along with the live land.
    const auto count = before.Land->composition.size();
    server.PushTogether({ResourceUpdateResponse{}, CreateConstructionResponse{}});

    EXPECT_EQ(Game().Player()->resources, before.resources);
    EXPECT_EQ(Game().CurrentLand->composition.size(), count);
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("ResourceUpdateResponse"), HasSubstr("CreateConstructionResponse")));
}

TEST_F(GameControllerTest, LinkingAnAccountUpdatesTheProfileAndBothTokens) {
    // Two accounts are linked, then the first is unlinked by a response that carries only its
    // type. The last token holds a line break and must be ignored, so "new" has to survive it.
    server.PushTogether({SocialBindUpdateResponse{SocialAuthType::Facebook, "f"},
                         SocialBindUpdateResponse{SocialAuthType::GooglePlay, "g"},
                         SocialBindUpdateResponse{.SocialAuthType = SocialAuthType::Facebook},
                         DeviceLinkUpdatedResponse{"new"}, DeviceLinkUpdatedResponse{"forged\n"}});

    EXPECT_THAT(*Game().Player()->LinkedSocial, ElementsAre(testing::Key(SocialAuthType::GooglePlay)));
    EXPECT_EQ(Game().Token(), "new");
    // The hub and the network manager each expose the token, and a change has to reach both.
    EXPECT_EQ(Resolve<INetworkManager>().Token.Text(), "new");
}

TEST_F(GameControllerTest, TimersAndThePingRunOnTheServersClock) {
    // The response's time lies 90 seconds behind the client's clock. From then on the hub must
    // count from it.
    const auto serverTime = Game().CurrentClientTime() - 90s;
    EXPECT_THAT(RaisedBy(PlayerResponse{MakeRef<Player>(Player(server.Profile())), serverTime}),
                ElementsAre("resources", "limits", "preconditions", "army"));
    EXPECT_EQ(Game().CurrentServerTime(), serverTime);
    // Despite its name the field carries the server's time as the hub reckons it, not the client's
    // own clock.
    EXPECT_EQ(server.Received<PingRequest>().at(0).ClientTime, serverTime);

    CancellationSource cancellation;
    const auto soon = IPlayerContextExtension::WaitUntilServerTime(Game(), serverTime + 1h);
    // The latest time there is: it must neither overflow into a wait that ends at once nor finish
    // by itself, so only cancelling ends it.
    const auto never =
        IPlayerContextExtension::WaitUntilServerTime(Game(), {Timestamp::MaxTicks}, cancellation.Token());
    // A moment that has already come needs no step to complete.
    EXPECT_TRUE(IPlayerContextExtension::WaitUntilServerTime(Game(), serverTime).IsDone());
    // Stops one second short, so the pair of skips checks that the wait ends neither early nor
    // late.
    Skip(1h - 1s);
    EXPECT_FALSE(soon.IsDone());
    Skip(1s);
    EXPECT_TRUE(soon.IsDone());
    EXPECT_FALSE(never.IsDone());
    cancellation.Cancel();
    EXPECT_THROW(never.Result(), Cancelled);
}

TEST_F(GameControllerTest, AVisitShowsAnotherLandAndComingHomeRenewsTheOwn) {
    const auto home = Game().Player()->Land;
    // Watches the scene that is active now. The visited land uses the same scene name, so only the
    // end of this handle proves that the scene was really loaded anew.
    const Handle firstScene(*World::Current().ActiveScene());
    server.Push(LandResponse{someId, MakeRef<LandPrototype>({.name = "theirs"}), "Ada", true});
    WaitForScene("LandScene");
    EXPECT_FALSE(firstScene);
    EXPECT_FALSE(Game().IsCurrentLandOwner());
    EXPECT_TRUE(Game().CurrentLandHasDefenders);
    // The visited land becomes the current one, but the player's own land must stay the very same
    // object.
    EXPECT_EQ(Game().Player()->Land, home);

    Game().LoadAsyncPvPScene();
    EXPECT_EQ(Game().BattleLevelType, LevelType::AsyncPvP);
    // The attack asks for an encounter under the id of the land being visited.
    EXPECT_THAT(server.Received<EncounterEnterRequest>(), ElementsAre(FieldsAre(someId)));

    // Carries the player's own id, so the land is also stored in the profile, which the visit
    // above did not do.
    server.Push(LandResponse{.Id = server.PlayerId(), .Land = MakeRef<LandPrototype>({.name = "renewed"})});
    EXPECT_TRUE(Game().IsCurrentLandOwner());
    EXPECT_EQ(Game().Player()->Land->name.Text(), "renewed");
}

TEST_F(GameControllerTest, ABattleLeadsBackToWhereItWasFirstEntered) {
    Game().LoadScene(GameController::GetSceneByLevelName("global_map"));
    WaitForScene("MapScene");
    server.Push(EncounterEnterResponse{});
    WaitForScene("BattleScene");

    // The second battle starts while BattleScene is already active. Were that scene taken as the
    // place to return to, leaving would lead into the battle again instead of to the map.
    EnterAndLeaveBattle();
    WaitForScene("MapScene");
}

TEST_F(GameControllerTest, ABattleResumedAtTheStartLeadsBackToALand) {
    // Puts the hub back to where a start begins, with no land entered before the battle is
    // resumed.
    Game().SetToken("");
    Game().LoadScene("LoadingScene");
    WaitForScene("LoadingScene");

    server.Push(ProfileInBattle(Guid::NewGuid()));
    EXPECT_THAT(server.Received<EncounterEnterRequest>(), ElementsAre(FieldsAre(someId)));
    // The profile alone does not open the battle: the hub asks for the encounter and stays here
    // until the server's answer is pushed.
    EXPECT_EQ(Game().CurrentScene(), "LoadingScene");

    EnterAndLeaveBattle();
    // LoadingScene was active when the battle opened, but it is no place to return to, so a land
    // is chosen instead.
    WaitForScene("LandScene");
    EXPECT_TRUE(Game().CurrentLand);
}

} // namespace
} // namespace client
