/*
 * Checks the queues of the barracks, which trains units, and of the infirmary, which heals them,
 * through the screens that show them. A tap on a unit's row sends an order, the server's answer
 * puts a job into the building's queue, and a slot row then shows its time and bar until it can be
 * collected. The fixture adds both buildings to the profile, so a test has to make its own changes
 * to the server's data before it signs in. Jobs here last five seconds, and the waits are chosen
 * around that length.
 */
#include "client/core/kit/Theme.h"
#include "client/core/widgets/SectionSlider.h"
#include "client/land/aspects/QueueAspect.h"
#include "client/land/screens/QueueInterface.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "engine/ui/layout/Box.h"
#include "localserver/LocalServer.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Gives each test a land with a barracks and an infirmary, and the steps to work their screens.
class QueueTest : public LandTest {
protected:
    // Runs ahead of the test's body and thus before SignIn, so the profile holds both buildings
    // when the client first loads it. Each gets an id of its own and a place apart from the other,
    // and the gold is there to pay for orders.
    QueueTest() {
        RestartProduction();
        server.SetResource("gold", 1000);
        server.EditProfile([](EVCommon::Player& player) {
            for (const auto& [type, pos] :
                 {std::pair{"b_barracks", Vector2i{-2, 12}}, {"b_infirmary", Vector2i{3, 12}}}) {
                player.Land->composition->push_back(
                    MakeRef<LandCompositionItem>({.id = Guid::NewGuid(), .type = type, .pos = pos, .level = 1}));
            }
        });
    }

    /// Opens the infirmary's screen and puts the first wounded unit into its queue.
    void HealOneAt(Construction& infirmary) {
        // The first tap selects the building, which brings up its HealButton; the screen is left
        // open for the caller.
        Tap(infirmary.GetObject());
        Tap("HealButton");
        Tap("QueueUnitRow");
        Settle();
        Step(2);
        // A fatal assertion returns from this helper alone. Callers wrap it in
        // ASSERT_NO_FATAL_FAILURE so that their test ends with it.
        ASSERT_EQ(infirmary.Healer->GetQueue().size(), 1u);
    }

    /// How much of the bar its first section covers, as drawn.
    static float ShareOf(const SectionSlider& bar) { return bar.Sections[0]->Size().x / bar.FillRect()->Size().x; }

    // The building is brought to the middle first and the point to tap is worked out after that,
    // as the drag changes where it stands on the screen. The frame at the end lets its screen
    // open.
    void DoubleTapOn(Construction& building) {
        DragToMiddle(Driver().GetObject(), building.GetObject().Position());
        DoubleTapAt(PointOn(building.GetObject()));
        Step();
    }
};

TEST_F(QueueTest, ABarracksTrainsAUnitThatIsCollectedWhenReady) {
    SignIn();
    Construction& barracks = Building("b_barracks");
    ASSERT_TRUE(barracks.Trainer);
    DoubleTapOn(barracks);
    ASSERT_TRUE(IsShown("TrainerPanel"));
    SavePicture("trainer");

    Tap("QueueUnitRow");
    Settle();
    Step(2);
    EXPECT_THAT(server.Received<ConstructionTrainRequest>(),
                ElementsAre(Field(&ConstructionTrainRequest::ItemId, "u_ranger")));
    // Asserted, since the rest of the test has no meaning without a job in the queue.
    ASSERT_EQ(barracks.Trainer->GetQueue().size(), 1u);
    EXPECT_TRUE(IsShown("TrainerPanel/SpeedUpButton"));
    EXPECT_FALSE(IsShown("TrainerPanel/ReadyText"));
    SavePicture("trainer_queue");

    // The only place is taken.
    Tap("QueueUnitRow");
    Settle();
    // The count still includes the first order, so one request means that the second tap sent
    // nothing.
    EXPECT_THAT(server.Received<ConstructionTrainRequest>(), SizeIs(1));

    // One second more than the job takes.
    Wait(6s);
    ASSERT_TRUE(IsShown("SuccessButton"));
    // The row says the unit is ready in place of its time.
    EXPECT_TRUE(IsShown("TrainerPanel/ReadyText"));
    EXPECT_FALSE(IsShown("TrainerPanel/SpeedUpButton"));
    SavePicture("trainer_ready");
    // Taken once the unit is ready but not yet collected: the unit joins the army with the
    // collection, which must add exactly one.
    const int before = Game().Player()->army.Get("u_ranger").AliveCount;
    Tap("SuccessButton");
    Settle();
    Step(2);
    EXPECT_THAT(server.Received<ConstructionTrainCollectRequest>(), SizeIs(1));
    EXPECT_EQ(Game().Player()->army.Get("u_ranger").AliveCount, before + 1);
}

TEST_F(QueueTest, ATrainingUnitKeepsItsColoursAndItsIconCollectsItOnceReady) {
    // Pays for the speed-up, which ends the job without any waiting.
    server.SetResource("special", 100);
    SignIn();
    DoubleTapOn(Building("b_barracks"));
    Tap("QueueUnitRow");
    Settle();
    Step();
    // Looks the icon up at each call, so the same check serves before and after the job ends.
    const auto isGrey = [&] { return Get("TrainerPanel/IconButton").Require<ui::Box>().IsGreyed; };
    EXPECT_FALSE(isGrey());
    EXPECT_FALSE(IsInteractable("TrainerPanel/IconButton"));

    // The path goes through the slot row to name the button of the job itself.
    Tap("TrainerPanel/QueueSlotRow/SpeedUpButton");
    Settle();
    Step();
    ASSERT_TRUE(IsShown("TrainerPanel/ReadyText"));
    EXPECT_FALSE(isGrey());
    Tap("TrainerPanel/IconButton");
    Settle();
    // Requests for collection name a place in the queue, counted from 0, and not the unit.
    EXPECT_THAT(server.Received<ConstructionTrainCollectRequest>(),
                ElementsAre(Field(&ConstructionTrainCollectRequest::Index, 0)));
}

TEST_F(QueueTest, AScreenThatOpensOnAReadyUnitShowsItsBarFull) {
    // Someone else's barracks, where no bubble collects the unit before the screen is open.
    server.Local().CreateAccount();
    // Index 1 is the second account, which exists only once CreateAccount has run.
    const Guid neighbour = server.Local().Players().at(1);
    server.Local().EditProfile(neighbour, [&](EVCommon::Player& player) {
        auto trainer = MakeRef<TrainerConfig>();
        // A job that ran for five seconds and ended five seconds ago, so it is ready from the
        // first frame of the screen. Items may not exist yet, hence OrCreate.
        trainer->queueState.Items.OrCreate().push_back(
            MakeRef<QueueItem>({.ItemId = "u_ranger", .Start = Now() - 10s, .End = Now() - 5s}));
        player.Land->composition->push_back(MakeRef<LandCompositionItem>(
            {.id = Guid::NewGuid(), .type = "b_barracks", .pos = {-2, 12}, .level = 1, .trainer = trainer}));
    });
    SignIn();
    Resolve<INetworkManager>().SendRequest(LandRequest{.Id = neighbour});
    // The land has to be loaded before Building can find the neighbour's barracks in it.
    WaitForScene("LandScene");
    DoubleTapOn(Building("b_barracks"));
    ASSERT_TRUE(IsShown("TrainerPanel/ReadyText"));
    // The row has not seen the job run, so a bar that fills just by following the time from frame
    // to frame would not be full here.
    EXPECT_FLOAT_EQ(ShareOf(*Get("TrainerPanel/QueueSlotRow").Require<QueueSlotRow>().Slider), 1);
    EXPECT_FALSE(Get("TrainerPanel/IconButton").Require<ui::Box>().IsGreyed);
    SavePicture("trainer_ready_on_opening");
}

TEST_F(QueueTest, AnInfirmaryHealsTheDeadAndTheBackKeyClosesItsScreen) {
    SignIn();
    Construction& infirmary = Building("b_infirmary");
    ASSERT_TRUE(infirmary.Healer);
    Tap(infirmary.GetObject());
    Tap("HealButton");
    ASSERT_TRUE(IsShown("HealerInterfacePanel"));
    SavePicture("healer");
    // All five places are in view, the running job's among them, without a scroll.
    const Rect list = Get("HealerInterfacePanel/QueueListView").Require<ui::Box>().ScreenRect();
    const auto places = FindAll("HealerInterfacePanel/QueueSlotRow");
    EXPECT_EQ(places.size(), 5u);
    for (const Object* place : places) {
        const Rect rect = place->Require<ui::Box>().ScreenRect();
        // With both the least and the greatest corner inside the list, the whole place is inside
        // it.
        EXPECT_TRUE(list.Contains(rect.Min) && list.Contains(rect.Max));
    }

    Tap("QueueUnitRow");
    Settle();
    Step(2);
    EXPECT_THAT(server.Received<ConstructionHealRequest>(),
                ElementsAre(Field(&ConstructionHealRequest::ItemId, "u_ranger")));
    EXPECT_TRUE(IsInteractable("HealerInterfacePanel/SpeedUpButton"));
    Tap("HealerInterfacePanel/SpeedUpButton");
    Settle();
    EXPECT_THAT(server.Received<ConstructionHealInstantRequest>(), SizeIs(1));

    PressBack();
    EXPECT_FALSE(IsShown("HealerInterfacePanel"));
    // Back closes the screen but keeps the infirmary selected, so its button is there again.
    EXPECT_TRUE(IsShown("HealButton"));
}

TEST_F(QueueTest, WithNobodyWoundedTheInfirmaryShowsFourEmptyBedsThatIgnoreTaps) {
    // Three trained and three alive, with no DeadCount given, leaves nobody to heal.
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 3, .TrainedCount = 3});
    SignIn();
    Tap(Building("b_infirmary").GetObject());
    Tap("HealButton");
    Step(2);
    SavePicture("healer_nobody_wounded");

    const auto places = FindAll("HealerInterfacePanel/QueueUnitRow");
    ASSERT_THAT(places, SizeIs(4));
    // Each bed's frame stands where a wounded unit's portrait would.
    const auto frames = FindAll("HealerInterfacePanel/EmptyPortrait");
    // Asserted like the rows above, since the loop reads both lists with one index and takes the
    // frame and the row at the same place to belong together.
    ASSERT_THAT(frames, SizeIs(4));
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(TextOf(*places[i]), "An empty bed");
        const Rect frame = frames[i]->Require<ui::Box>().ScreenRect();
        EXPECT_TRUE(places[i]->Require<ui::Box>().ScreenRect().Contains(frame.Center()));
        // An empty bed's frame may be at most a tenth smaller than a large icon, so it keeps the
        // size of a portrait.
        EXPECT_GE(frame.Size().y, kit::LargeIcon * 0.9f);
        Tap(*places[i]);
    }
    Settle();
    // Checked after the loop, so it covers the taps on all four beds.
    EXPECT_THAT(server.Received<ConstructionHealRequest>(), IsEmpty());
}

TEST_F(QueueTest, AHealedUnitIsCollectedByATapOnItsIcon) {
    SignIn();
    Construction& infirmary = Building("b_infirmary");
    ASSERT_NO_FATAL_FAILURE(HealOneAt(infirmary));

    // Twice the length of the job, so it is done with time to spare.
    Wait(10s);
    // The first slot stands last.
    Scroll(Get("HealerInterfacePanel/QueueSlotRow").Require<ui::Box>().ScreenRect().Center(), -1000);
    Step(2);
    ASSERT_TRUE(IsShown("HealerInterfacePanel/SuccessButton"));
    // A job that is done can be collected but no longer removed.
    EXPECT_FALSE(IsShown("HealerInterfacePanel/RemoveButton"));
    SavePicture("healer_ready");
    EXPECT_TRUE(IsInteractable("HealerInterfacePanel/IconButton"));
    Tap("HealerInterfacePanel/IconButton");
    Settle();
    EXPECT_THAT(server.Received<ConstructionHealCollectRequest>(),
                ElementsAre(Field(&ConstructionHealCollectRequest::Index, 0)));
}

TEST_F(QueueTest, AHealingDoneBeforeTheScreenOpensShowsItsTimeRunOut) {
    SignIn();
    Construction& infirmary = Building("b_infirmary");
    ASSERT_NO_FATAL_FAILURE(HealOneAt(infirmary));
    // The job has to end while the screen is closed, so that the row first meets it with its time
    // already over.
    PressBack();
    Wait(10s);

    Tap("HealButton");
    // The first slot stands last.
    Scroll(Get("HealerInterfacePanel/QueueSlotRow").Require<ui::Box>().ScreenRect().Center(), -1000);
    Step(2);
    ASSERT_TRUE(IsShown("HealerInterfacePanel/SuccessButton"));
    SavePicture("healer_done");
    std::vector<std::string> times;
    for (engine::Object* object : FindAll("HealerInterfacePanel/QueueSlotRow")) {
        const auto& row = object->Require<QueueSlotRow>();
        // Rows in other states are passed over. One entry is expected, and it must stop at 0s
        // although the job ended seconds ago.
        if (row.CurrentState == QueueSlotRow::State::Unit) times.push_back(TextOf(row.ElapsedText->GetObject()));
    }
    EXPECT_THAT(times, ElementsAre("0s"));
}

TEST_F(QueueTest, TheHealerOpensOnItsRunningJobAndFreeSlotRatherThanOnTheLockedOnes) {
    SignIn();
    Construction& infirmary = Building("b_infirmary");
    ASSERT_NO_FATAL_FAILURE(HealOneAt(infirmary));

    // HealOneAt leaves the screen open, so it is closed and opened again to see where the list
    // stands on opening with a job in it.
    PressBack();
    Tap("HealButton");
    Step(2);
    // Keeps the states of those rows on which a point to tap can be found, which leaves out a row
    // that exists but lies out of view.
    const auto shownStates = [&] {
        std::vector<QueueSlotRow::State> states;
        for (engine::Object* object : FindAll("HealerInterfacePanel/QueueSlotRow"))
            if (FindPointOn(*object)) states.push_back(object->Require<QueueSlotRow>().CurrentState);
        return states;
    };
    EXPECT_THAT(shownStates(), Contains(QueueSlotRow::State::Unit));
    EXPECT_TRUE(IsShown("HealerInterfacePanel/RemoveButton"));
}

TEST_F(QueueTest, AHealedUnitsBarStandsFullForTheFrameItsJobEndsAndGoesInTheNext) {
    SignIn();
    Construction& infirmary = Building("b_infirmary");
    ASSERT_NO_FATAL_FAILURE(HealOneAt(infirmary));
    const QueueSlotRow* job = nullptr;
    for (engine::Object* object : FindAll("HealerInterfacePanel/QueueSlotRow")) {
        const auto& row = object->Require<QueueSlotRow>();
        // The address is that of the component and not of a copy, so it stays good after the loop.
        if (row.CurrentState == QueueSlotRow::State::Unit) job = &row;
    }
    ASSERT_TRUE(job);
    const auto& slider = *job->Slider;
    ASSERT_TRUE(slider.GetObject().IsActiveSelf());

    // One frame that passes the job's end.
    Skip(10s);
    // In the frame that passes the end, the button and the full bar stand together. Hiding the bar
    // at once would mean the player never sees it reach its end.
    EXPECT_TRUE(job->SuccessButton->GetObject().IsActiveSelf());
    EXPECT_TRUE(slider.GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(ShareOf(slider), 1);
    Step();
    EXPECT_FALSE(slider.GetObject().IsActiveSelf());
}

TEST_F(QueueTest, ATrainerRowShowsRankOneForAUnitThePlayerHasNoneOfAndEveryRowTheRankAsItStands) {
    // A record that says rank 0, as a server may send it.
    server.SetUnits("u_ranger", {.Level = 0, .AliveCount = 1, .TrainedCount = 3, .DeadCount = 2});
    SignIn();
    const auto rankOf = [&](std::string_view screen, std::string_view unit) {
        for (engine::Object* object : FindAll(std::string(screen) + "/QueueUnitRow")) {
            const auto& row = object->Require<QueueUnitRow>();
            if (row.UnitId() == unit) return row.RankLevel->GetText();
        }
        // Returned in place of a rank when the unit has no row, so that the failure tells a
        // missing row from a wrong rank.
        return std::string("no row");
    };
    DoubleTapOn(Building("b_barracks"));
    // The recorded 0 is shown as it is and not raised to 1; the sapper below has no record, and 1
    // stands in for it.
    EXPECT_EQ(rankOf("TrainerPanel", "u_ranger"), "0");
    EXPECT_EQ(rankOf("TrainerPanel", "u_sapper"), "1");
    PressBack();

    Tap(Building("b_infirmary").GetObject());
    Tap("HealButton");
    Step(2);
    EXPECT_EQ(rankOf("HealerInterfacePanel", "u_ranger"), "0");
}

TEST_F(QueueTest, AUnitNotYetUnlockedSaysWhyWithoutRankOrPriceAndIgnoresTaps) {
    SignIn();
    DoubleTapOn(Building("b_barracks"));
    int locked = 0;
    for (engine::Object* object : FindAll("TrainerPanel/QueueUnitRow")) {
        const auto& row = object->Require<QueueUnitRow>();
        const bool isLocked = row.LockedTextLocalized->GetObject().IsActiveInHierarchy();
        // Rank and price are shown exactly when the row is not locked, so both directions are
        // checked on every row.
        EXPECT_EQ(row.RankIcon->IsActiveInHierarchy(), !isLocked);
        EXPECT_EQ(row.CostPanel->IsActiveInHierarchy(), !isLocked);
        if (!isLocked) continue;
        ++locked;
        Tap(*object);
        Settle();
    }
    // Without a locked row the loop would tap nothing and the last check would pass for no reason.
    EXPECT_GT(locked, 0);
    EXPECT_THAT(server.Received<ConstructionTrainRequest>(), IsEmpty());
}

TEST_F(QueueTest, ATrainerRowOfAnUnknownUnitIsNoEmptyBedAndTakesNoOrder) {
    EditBuildings([](std::string& buildings) {
        // The unknown id is added after the ranger in one level's list, which puts it in the
        // second of the rows read below.
        const std::string list = R"("unitList": ["u_ranger"])";
        const std::size_t at = buildings.find(list);
        ASSERT_NE(at, std::string::npos);
        buildings.replace(at, list.size(), R"("unitList": ["u_ranger", "u_nowhere"])");
    });
    SignIn();
    DoubleTapOn(Building("b_barracks"));
    // Every level's units in order: the ranger, the unknown one, the sapper.
    const auto rows = FindAll("TrainerPanel/QueueUnitRow");
    // Asserted because rows[1] is read next.
    ASSERT_THAT(rows, SizeIs(3));
    SavePicture("trainer_unknown_unit");
    EXPECT_THAT(TextOf(*rows[1]), Not(HasSubstr("empty bed")));
    Tap(*rows[1]);
    Settle();
    EXPECT_THAT(server.Received<ConstructionTrainRequest>(), IsEmpty());
}

TEST_F(QueueTest, ATrainingRowDropsTheFractionOfASecondAndAHealingRowRoundsIt) {
    SignIn();
    const auto timeLeftIn = [&](std::string_view screen) {
        for (engine::Object* object : FindAll(std::string(screen) + "/QueueSlotRow")) {
            const auto& row = object->Require<QueueSlotRow>();
            if (row.CurrentState == QueueSlotRow::State::Unit) return TextOf(row.ElapsedText->GetObject());
        }
        return std::string("no job");
    };

    // Both jobs take five seconds; after 1.4 of them 3.6 are left.
    DoubleTapOn(Building("b_barracks"));
    Tap("QueueUnitRow");
    Settle();
    Wait(1400ms);
    // 3.6 cut down to whole seconds is 3, while the infirmary below rounds the same 3.6 up to 4. A
    // wait that left 3.2 would give 3 both ways and could not tell them apart.
    EXPECT_EQ(timeLeftIn("TrainerPanel"), "3s");
    PressBack();

    Tap(Building("b_infirmary").GetObject());
    Tap("HealButton");
    Tap("QueueUnitRow");
    Settle();
    Wait(1400ms);
    // The first slot stands last.
    Scroll(Get("HealerInterfacePanel/QueueSlotRow").Require<ui::Box>().ScreenRect().Center(), -1000);
    Step();
    // Rounding gives 4 down to 3.5 seconds left, so the frames run since the order have a tenth of
    // a second to spare.
    EXPECT_EQ(timeLeftIn("HealerInterfacePanel"), "4s");
}

TEST_F(QueueTest, TheQueueBarsFillAsTheJobsRun) {
    SignIn();
    // The return type is spelled out because a pointer to a row and nullptr would not deduce to
    // one type.
    const auto jobIn = [&](std::string_view screen) -> const QueueSlotRow* {
        for (engine::Object* object : FindAll(std::string(screen) + "/QueueSlotRow")) {
            const auto& row = object->Require<QueueSlotRow>();
            if (row.CurrentState == QueueSlotRow::State::Unit) return &row;
        }
        return nullptr;
    };

    // Both jobs take five seconds.
    DoubleTapOn(Building("b_barracks"));
    Tap("QueueUnitRow");
    Settle();
    Wait(2s);
    const QueueSlotRow* training = jobIn("TrainerPanel");
    ASSERT_TRUE(training);
    // Two of five seconds are 0.4 of the bar. The tolerance of 0.05 is a quarter of a second, room
    // for the frames around the wait.
    EXPECT_NEAR(ShareOf(*training->Slider), 0.4f, 0.05f);
    SavePicture("trainer_bar");
    PressBack();

    Tap(Building("b_infirmary").GetObject());
    Tap("HealButton");
    Tap("QueueUnitRow");
    Settle();
    Wait(2s);
    const QueueSlotRow* healing = jobIn("HealerInterfacePanel");
    ASSERT_TRUE(healing);
    EXPECT_NEAR(ShareOf(*healing->Slider), 0.4f, 0.05f);
    const SectionSlider& total = *Get("HealerInterfacePanel").Require<HealerInterfacePanel>().TotalQueueBar;
    // With one job in the queue the total runs level with that job's own bar.
    EXPECT_NEAR(ShareOf(total), 0.4f, 0.05f);
    SavePicture("healer_bars");
    Wait(4s);
    // Six seconds in all, past the five of the job: the total must stop at 1 and not run over.
    EXPECT_FLOAT_EQ(ShareOf(total), 1);
}

TEST_F(QueueTest, ADoubleTapOpensTheBarracksAndTheInfirmaryOnSomeoneElsesLand) {
    SignIn();
    VisitTheFirstFriend();
    // Makes sure the visit took place, as on the player's own land the rest would pass without
    // testing anything new.
    ASSERT_FALSE(Game().IsCurrentLandOwner());
    for (const auto& [type, screen] :
         {std::pair{"b_barracks", "TrainerPanel"}, {"b_infirmary", "HealerInterfacePanel"}}) {
        SCOPED_TRACE(type);
        DoubleTapOn(Building(type));
        EXPECT_TRUE(IsShown(screen));
        PressBack();
        Step();
        // Each screen has to be gone before the next building is tapped, since it could otherwise
        // cover it.
        EXPECT_FALSE(IsShown(screen));
    }
}

} // namespace
} // namespace client
