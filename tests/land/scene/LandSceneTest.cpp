#include "client/core/state/GameController.h"
#include "client/land/constructions/Construction.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/level/LandLevelManager.h"
#include "engine/clips/ClipPlayer.h"
#include "tests/support/client/ClientTest.h"

namespace client {
namespace {

using namespace testing;

class LandSceneTest : public support::ClientTest {
protected:
    LandLevelManager& Driver() { return Resolve<LandLevelManager>(); }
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

} // namespace
} // namespace client
