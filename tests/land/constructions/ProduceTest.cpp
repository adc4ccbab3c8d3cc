#include "client/land/aspects/Producer.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "tests/land/LandTest.h"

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
    Skip(59min);
    Step();
    EXPECT_FALSE(IsShown("FloatingBubble"));
    EXPECT_EQ(cottage.Producer->GetState(), ConstructionState::Working);

    Skip(1min);
    Step();
    ASSERT_TRUE(IsShown("FloatingBubble"));
    SavePicture("produced");
    const int gold = Game().Player()->resources.Get("gold");

    auto& director = Resolve<FloatingBubbleDirector>();
    FloatingBubbleView* bubble = director.ViewOf(cottage.FloatingBubbleProvider());
    ASSERT_TRUE(bubble);
    Tap(bubble->GetObject());
    Settle();
    Step(3);
    EXPECT_THAT(server.Received<ConstructionResourceCollectRequest>(),
                ElementsAre(Field(&ConstructionResourceCollectRequest::ConstructionId, cottage.Id)));
    EXPECT_GT(Game().Player()->resources.Get("gold"), gold);
    EXPECT_FALSE(director.ViewOf(cottage.FloatingBubbleProvider()));
    EXPECT_THAT(ShownTexts(), Contains(StartsWith("+")));
    SavePicture("collected");
}

TEST_F(ProduceTest, AFullStorehouseMarksTheBubbleAndATapTakesNothing) {
    RestartProduction();
    server.SetResource("gold", 100000);
    SignIn();
    Construction& cottage = Building("b_cottage");
    Skip(2h);
    Step();
    auto& director = Resolve<FloatingBubbleDirector>();
    ASSERT_TRUE(director.ViewOf(cottage.FloatingBubbleProvider()));
    EXPECT_TRUE(cottage.FloatingBubbleProvider()->GetFloatingBubble().IsError);
    Tap(director.ViewOf(cottage.FloatingBubbleProvider())->GetObject());
    Settle();
    EXPECT_THAT(server.Received<ConstructionResourceCollectRequest>(), IsEmpty());
}

TEST_F(ProduceTest, NothingIsOfferedOnSomeoneElsesLand) {
    SignIn();
    Resolve<INetworkManager>().SendRequest(LandRequest{.Id = Game().Player()->Friends.OrEmpty().at(0)});
    WaitForScene("LandScene");
    Skip(5h);
    Step(2);
    EXPECT_FALSE(IsShown("FloatingBubble"));
}

} // namespace
} // namespace client
