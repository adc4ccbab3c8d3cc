/*
 * Checks producing buildings from the first offer of goods to the collect request, its answer and
 * the text that floats up. What a building holds follows from the time since its producer's
 * StartedAt, its hourly rate and its own limit; the player's limit is a second bound, which marks
 * the bubble with an error. Server data is prepared ahead of SignIn, then the clock is skipped and
 * frames are stepped before the views are read. A collection starts with a tap on the bubble or on
 * the selected building's button, and its effects are checked once the server's answer has
 * settled.
 */
#include "client/core/assets/ResourceManager.h"
#include "client/core/camera/CameraController.h"
#include "client/land/aspects/Producer.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Box.h"
#include "rules/economy/GameLogic.h"
#include "tests/land/LandTest.h"

#include <fmt/format.h>

#include <optional>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class ProduceTest : public LandTest {};

TEST_F(ProduceTest, AProducerOffersItsGoodsOnTheHourAndTheyFloatUpWhenCollected) {
    RestartProduction();
    SignIn();
    Construction& cottage = Building("b_cottage");
    ASSERT_TRUE(cottage.Producer);
    Wait(1s);
    // With the second waited above this makes 59 min 1 s, still short of the hour. The minute
    // skipped further down brings it to 60 min 1 s, so the offer is pinned between the two.
    Skip(59min);
    Step();
    EXPECT_FALSE(IsShown("FloatingBubble"));
    EXPECT_EQ(cottage.Producer->GetState(), ConstructionState::Working);

    Skip(1min);
    Step();
    ASSERT_TRUE(IsShown("FloatingBubble"));
    SavePicture("produced");
    // Read before the tap, as the amount is compared with what the player has after the
    // collection.
    const int gold = Game().Player()->resources.Get("gold");

    auto& director = Bubbles();
    FloatingBubbleView* bubble = director.ViewOf(cottage.FloatingBubbleProvider());
    ASSERT_TRUE(bubble);
    Tap(bubble->GetObject());
    Settle();
    Step(3);
    // ElementsAre takes exactly one request, so a tap that was sent twice fails here too.
    EXPECT_THAT(server.Received<ConstructionResourceCollectRequest>(),
                ElementsAre(Field(&ConstructionResourceCollectRequest::ConstructionId, cottage.Id)));
    EXPECT_GT(Game().Player()->resources.Get("gold"), gold);
    // The view is looked up anew, since the pointer taken before the tap names a view that should
    // be gone by now.
    EXPECT_FALSE(director.ViewOf(cottage.FloatingBubbleProvider()));
    EXPECT_THAT(ShownTexts(), Contains(StartsWith("+")));
    SavePicture("collected");
}

TEST_F(ProduceTest, GoodsCollectedFromTheSelectedBuildingRiseFromTheTopOfItUnderItsNamePlate) {
    RestartProduction();
    SignIn();
    Construction& cottage = Building("b_cottage");
    Tap(cottage.GetObject());
    ASSERT_TRUE(IsShown("ConstructionTitle"));
    // The cottage is selected before its hour has passed, so the goods are taken with the button
    // and not with the bubble.
    Skip(1h);
    Step();
    Tap("CollectButton");
    Settle();

    const Bounds bounds = cottage.GetBounds();
    std::optional<Vec3> start;
    // Steps one frame at a time and stops at the first that has an active text, so that the
    // position is caught near the start of the rise. After 40 frames without one, start stays
    // empty and the assertion below ends the test before it is dereferenced.
    for (int frame = 0; frame < 40 && !start; ++frame) {
        Step();
        for (const Object* text : Get("FloatingTexts").Children()) {
            if (text->IsActiveInHierarchy()) start = text->Position();
        }
    }
    ASSERT_TRUE(start);
    EXPECT_NEAR(start->x, bounds.Center().x, 0.5f);
    // One frame of its rise at most above the roof, which is below the plate.
    EXPECT_GE(start->y, bounds.Max.y);
    EXPECT_LT(start->y, Get("ConstructionTitle").Position().y);
    Step(10);
    SavePicture("collected_selected");
}

TEST_F(ProduceTest, TheCollectButtonShowsWhatTheBuildingProduces) {
    RestartProduction();
    SignIn();
    // The first element names std::pair and thereby settles the type of the list; the braces after
    // it convert to the same pair.
    for (const auto& [type, resource] : {std::pair{"b_cottage", "gold"}, {"b_sawmill", "wood"}}) {
        SCOPED_TRACE(type);
        Construction& building = Building(type);
        DragToMiddle(Driver().GetObject(), building.GetObject().Position());
        Tap(building.GetObject());
        ASSERT_TRUE(IsShown("CollectButton"));
        // Both sides are handles to a sprite, so this compares which sprite is set and not how it
        // looks.
        EXPECT_EQ(Get("CollectButton/Icon").Require<ui::Image>().GetSprite(),
                  ResourceManager::LoadResourceIcon(resource));
        SavePicture(fmt::format("collect_button_{}", resource));
        // Leaves the building before the next round, where a button still shown for this one could
        // satisfy the check of the other.
        PressBack();
    }
}

TEST_F(ProduceTest, AProducerOfNothingHasACollectButtonWithNoIcon) {
    // The text is matched to the letter, spaces included, and the first match is replaced. When it
    // is missing, ASSERT_NE leaves the lambda ahead of replace, which would throw
    // std::out_of_range for npos.
    EditBuildings([](std::string& buildings) {
        const std::string cottage = R"("resources": { "gold": 60 })";
        const std::size_t at = buildings.find(cottage);
        ASSERT_NE(at, std::string::npos);
        buildings.replace(at, cottage.size(), R"("resources": {})");
    });
    RestartProduction();
    SignIn();
    Tap(Building("b_cottage").GetObject());
    ASSERT_TRUE(IsShown("CollectButton"));
    EXPECT_EQ(Get("CollectButton/Icon").Require<ui::Image>().GetSprite(), nullptr);
}

TEST_F(ProduceTest, ABubbleOffScreenStandsStillUntilItComesBackIntoView) {
    RestartProduction();
    SignIn();
    Construction& cottage = Building("b_cottage");
    Skip(1h);
    Step();
    FloatingBubbleView* bubble = Bubbles().ViewOf(cottage.FloatingBubbleProvider());
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->IsEnabled());

    // Past the land's edge, where no pan can take it.
    Object& camera = Resolve<CameraController>().GetCamera().GetObject();
    // Kept to bring the camera back to the very same place later.
    const Vec3 home = camera.Position();
    camera.SetPosition(home + Vec3(20000, 20000, 0));
    Step(2);
    EXPECT_FALSE(bubble->IsEnabled());
    const Vec3 resting = bubble->GetObject().Position();
    Step(10);
    // An exact comparison: ten frames off screen may not move the bubble at all.
    EXPECT_EQ(bubble->GetObject().Position(), resting);

    camera.SetPosition(home);
    Step(2);
    EXPECT_TRUE(bubble->IsEnabled());
    Step(10);
    // In view the bubble moves within ten frames. Without this check, one that had stopped for
    // good would pass the test as well.
    EXPECT_NE(bubble->GetObject().Position(), resting);
}

TEST_F(ProduceTest, AFullBuildingGoesBackToWorkWhenTheServerAnswersItsCollection) {
    RestartProduction();
    // Its storehouse holds four hours.
    server.EditProfile([&](EVCommon::Player& player) { ItemOf(player, "b_cottage").producer->StartedAt = Now() - 4h; });
    SignIn();
    Construction& cottage = Building("b_cottage");
    // Get gives a pointer that is checked on the next line, and it is kept to follow the same
    // figure from idling to work.
    const auto* figure = cottage.MainRenderer->GetObject().Get<ClipPlayer>();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->CurrentSequence().Name, "idle");
    FloatingBubbleView* bubble = Bubbles().ViewOf(cottage.FloatingBubbleProvider());
    ASSERT_TRUE(bubble);

    // Holds back the server's answer, so the frames after the tap show the client on its own: the
    // figure must go on idling. The pause is lifted before Settle, as the collection cannot finish
    // without the answer.
    server.IsPaused = true;
    Tap(bubble->GetObject());
    Step(2);
    EXPECT_EQ(figure->CurrentSequence().Name, "idle");
    server.IsPaused = false;
    Settle();
    Step();
    EXPECT_THAT(server.Received<ConstructionResourceCollectRequest>(), SizeIs(1));
    EXPECT_EQ(figure->CurrentSequence().Name, "work");
}

TEST_F(ProduceTest, AFullStorehouseMarksTheBubbleAndATapTakesNothing) {
    RestartProduction();
    // Set before signing in, so the player starts with the storehouse already full. The cottage
    // still makes its goods, 120 gold in the two hours below, and still shows a bubble.
    server.SetResource("gold", 100000);
    SignIn();
    Construction& cottage = Building("b_cottage");
    Skip(2h);
    Step();
    auto& director = Bubbles();
    ASSERT_TRUE(director.ViewOf(cottage.FloatingBubbleProvider()));
    EXPECT_TRUE(cottage.FloatingBubbleProvider()->GetFloatingBubble().IsError);
    Tap(director.ViewOf(cottage.FloatingBubbleProvider())->GetObject());
    Settle();
    EXPECT_THAT(server.Received<ConstructionResourceCollectRequest>(), IsEmpty());
}

TEST_F(ProduceTest, EveryChangeOfTheResourcesRetellsAShownBubbleAndOnlyAFullStorehouseMarksIt) {
    RestartProduction();
    SignIn();
    Construction& cottage = Building("b_cottage");
    ASSERT_TRUE(cottage.Producer);
    int told = 0;
    // The subscription is held in a local for the rest of the test. It is declared after told,
    // which its callback writes to, and so is destroyed before it.
    const auto watch = cottage.Producer->FloatingBubbleChanged.Subscribe([&] { ++told; });

    // Hidden, the bubble has nothing to tell.
    server.Push(PlayerDeltaUpdateResponse{.Data = {.ResourcesChanged = {{"gold", 10}}}});
    Step(2);
    EXPECT_EQ(told, 0);

    Skip(1h);
    Step();
    ASSERT_TRUE(cottage.Producer->GetFloatingBubble().IsActive);
    // Starts the count afresh, as the appearance of the bubble may itself have been told.
    told = 0;
    const int limit = Game().Player()->resourceLimits.Get("gold");
    // The amounts are totals and not increments, so the 0 at the end clears the mark. The limit
    // comes twice on purpose: a push that changes neither the amount nor the mark is told all the
    // same, once per push.
    for (const auto& [gold, isError] : {std::pair{20, false}, {30, false}, {limit, true}, {limit, true}, {0, false}}) {
        SCOPED_TRACE(gold);
        const int before = told;
        server.Push(PlayerDeltaUpdateResponse{.Data = {.ResourcesChanged = {{"gold", gold}}}});
        Step(2);
        EXPECT_EQ(told, before + 1);
        EXPECT_EQ(cottage.Producer->GetFloatingBubble().IsError, isError);
    }
}

TEST_F(ProduceTest, AStorehouseWhoseHoursTimesItsRateOutgrowTheIntegersIsFull) {
    EditBuildings([](std::string& buildings) {
        const std::string cottage = R"("producer": { "resources": { "gold": 60 }, "limit": { "gold": 240 } })";
        const std::size_t at = buildings.find(cottage);
        ASSERT_NE(at, std::string::npos);
        buildings.replace(at, cottage.size(),
                          R"("producer": { "resources": { "gold": 2000000000 }, "limit": { "gold": 240 } })");
    });
    RestartProduction();
    // Two hours at 2000000000 an hour make 4000000000, more than the 2147483647 a signed 32-bit
    // integer holds. Wrapped, it would read -294967296 and lie under the limit of 240.
    server.EditProfile([&](EVCommon::Player& player) { ItemOf(player, "b_cottage").producer->StartedAt = Now() - 2h; });
    SignIn();
    Construction& cottage = Building("b_cottage");
    ASSERT_TRUE(cottage.Producer);
    // Four thousand million wrapped in 32 bits is below the limit, and the building would work on.
    EXPECT_TRUE(cottage.Producer->IsFulfilled());
    EXPECT_EQ(cottage.Producer->GetState(), ConstructionState::Idling);
}

TEST_F(ProduceTest, TheBuildingsOwnStorehouseHoldsThePremiumCurrencyButThePlayersNeverFillsWithIt) {
    EditBuildings([](std::string& buildings) {
        const std::string cottage = R"("producer": { "resources": { "gold": 60 }, "limit": { "gold": 240 } })";
        const std::size_t at = buildings.find(cottage);
        ASSERT_NE(at, std::string::npos);
        // In the format string doubled braces stand for single ones in the result, and {0} puts
        // the same currency into both the rates and the limits.
        buildings.replace(at, cottage.size(),
                          fmt::format(R"("producer": {{ "resources": {{ "gold": 60, "{0}": 10 }}, )"
                                      R"("limit": {{ "gold": 240, "{0}": 30 }} }})",
                                      GameLogic::SpecialCurrency));
    });
    RestartProduction();
    server.EditProfile([&](EVCommon::Player& player) { ItemOf(player, "b_cottage").producer->StartedAt = Now() - 2h; });
    SignIn();
    Construction& cottage = Building("b_cottage");
    ASSERT_TRUE(cottage.Producer);
    // After two hours the building holds 120 of 240 gold and 20 of 30 of the premium currency.
    // Neither is at its limit, so it works on.
    EXPECT_EQ(cottage.MainRenderer->GetObject().Require<ClipPlayer>().CurrentSequence().Name, "work");
    // The player has no limit of the premium currency, and room for the gold.
    ASSERT_TRUE(Bubbles().ViewOf(cottage.FloatingBubbleProvider()));
    EXPECT_FALSE(cottage.FloatingBubbleProvider()->GetFloatingBubble().IsError);

    // Thirty of the premium currency fill the building, while its gold has room until 240.
    Skip(1h);
    Step();
    // Three hours make 30 of 30 against 180 of 240 gold: one resource at its limit is enough to
    // stop the building.
    EXPECT_TRUE(cottage.Producer->IsFulfilled());
    EXPECT_EQ(cottage.Producer->GetState(), ConstructionState::Idling);
}

TEST_F(ProduceTest, NothingIsOfferedOnSomeoneElsesLand) {
    SignIn();
    VisitTheFirstFriend();
    // Longer than the four hours that fill a cottage, so a missing bubble cannot be put down to
    // too little time.
    Skip(5h);
    Step(2);
    EXPECT_FALSE(IsShown("FloatingBubble"));
}

} // namespace
} // namespace client
