/*
 * Checks tracks, clips and their players, from the reading of key frames to what a waiting task
 * sees. The fixture builds one figure with a shared motion and makes an object from it, whose
 * player runs the 30 frames of idle until a test plays something else. Clips run at 30 frames a
 * second, so Step(100ms) is three frames, and the tests choose steps that end between frames or on
 * a known one.
 */
#include "engine/clips/ClipPlayer.h"
#include "engine/clips/TransformClipPlayer.h"
#include "engine/data/Json.h"
#include "tests/engine/ContentTest.h"

namespace engine {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class ClipTest : public ContentTest {
protected:
    ClipTest() {
        // The hand is drawn before its parent.
        WriteSvg("man.figure.svg", "viewBox='-50 -50 100 100'",
                 "<g id='hand' data-parent='arm' data-pivot='20 -10'><rect x='18' y='-12' width='4' height='4'/></g>"
                 "<g id='arm' data-pivot='0 -10'/>"
                 "<g id='flash' data-alpha='0'><rect x='30' width='10' height='10'/></g>");
        // The figure has no tail, and this is allowed in a shared motion, though a clip's own
        // sequence may not move a part that its figure lacks.
        Write("shared.motion.json", R"({"idle": {"frames": 30, "tail.x": 5},
            "swing": {"frames": 12, "labels": {"hit": 6}, "arm.rotate": "0:0 12:90", "arm.alpha": "0:1 12:0/linear"}})");
        Write("man.object.json", R"({"clip": {"motions": ["shared"],
            "sequences": {"leap": {"like": "swing", "root.y": -100, "flash.alpha": 1}}}})");
        Write("mirrored.object.json", R"({"clip": {"figure": "man", "motions": ["shared"], "mirror": true}})");
        Write("pulse.transform.json", R"({"frames": 6, "scale": "0:1 3:2 6:1"})");
        Build();
        player = Make("man").Require<ClipPlayer>();
    }

    static Clip::PlacedPart Hand(const Clip& clip, std::string_view sequence, float frame) {
        return clip.PartsAt(*clip.Find(sequence), frame)[*clip.GetFigure().IndexOf("hand")];
    }

    Handle<ClipPlayer> player;
};

TEST(TrackTest, KeysAreApproachedAsWrittenAndHeldAtBothEnds) {
    // The word after a key shapes the way to that key, not from it; without one the way is eased
    // at both ends. At frame 5 a quarter of the way is done, eased to 0.15625, and 16 times that
    // is 2.5. With in, a quarter squared gives 1 at frame 13; with out, three quarters squared
    // leave 9 at frame 17; and step holds 0 until frame 24 itself.
    const Track track = Track::Read("x", Json::Parse(R"("4:0 8:16 12:0/linear 16:16/in 20:0/out 24:5/step")", "test"));
    const std::pair<float, float> expected[]{{0, 0},  {5, 2.5f},  {9, 12}, {13, 1},
                                             {17, 9}, {23.9f, 0}, {24, 5}, {99, 5}};
    for (const auto& [frame, value] : expected) EXPECT_FLOAT_EQ(track.ValueAt(frame), value) << frame;
}

TEST_F(ClipTest, PartsFollowTheirParentsAndSharedMotionsCanBeMirroredOrExtended) {
    const Vec2 wrist(20, 10);
    const Clip& clip = player->GetClip();
    // The arm turns about (0, 10), from which the wrist is 20 to the right. A quarter turn
    // clockwise puts it 20 below, at (0, -10); the leap adds 100 upwards, as y runs downwards in
    // the file, and the mirrored clip turns the other way, to (0, 30).
    EXPECT_THAT(Hand(clip, "swing", 12).Transform * wrist, IsAt(0, -10));
    // The hand has no alpha track of its own: it takes the arm's, which has gone a quarter of the
    // way from 1 to 0.
    EXPECT_FLOAT_EQ(Hand(clip, "swing", 3).Tint.A, 0.75f);
    EXPECT_THAT(Hand(clip, "LEAP", 12).Transform * wrist, IsAt(0, 90));
    EXPECT_THAT(Hand(Make("mirrored").Require<ClipPlayer>().GetClip(), "swing", 12).Transform * wrist, IsAt(0, 30));

    // The hand covers 18 to 22 by 8 to 12, widened by 3 on each side. The invisible flash does not
    // count.
    EXPECT_THAT(player->GetBounds(), Spans(15, 5, 25, 15));
    // The leap does show the flash, raised by 100, and (40, 100) is its upper right corner.
    EXPECT_TRUE(clip.Reach(*clip.Find("leap")).Contains({40, 100}));
}

TEST_F(ClipTest, ALongFrameSkipsNoLabelAndAStopHandlerMayPlayOn) {
    const auto labels = player->FrameChanged.Subscribe([&] {
        if (player->IsAtLabel("hit")) trace.emplace_back("hit");
    });
    const auto stops = player->Stopped.Subscribe([&] {
        trace.push_back("stop " + std::to_string(player->CurrentFrame()));
        player->Play("idle");
    });
    player->LoopMode = ClipPlayer::Mode::Once;
    EXPECT_FALSE(player->Play("dance"));
    EXPECT_TRUE(player->Play("swing"));

    // An hour passes in one frame, yet label 6 is still reported on the way to the last frame, 11.
    // The rest of the hour is not spent on the sequence started by the stop handler, which stands
    // at frame 0.
    Step(1h);
    EXPECT_THAT(trace, ElementsAre("hit", "stop 11"));
    EXPECT_EQ(player->CurrentSequence().Name, "idle");
    EXPECT_EQ(player->CurrentFrame(), 0);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(ClipTest, ItRepeatsFromTheStartUntilItIsStopped) {
    const auto rewinds = player->Rewound.Subscribe([&] { trace.emplace_back("rewound"); });
    for (int i = 0; i < 125; ++i) Step(10ms);
    // After 1.25 seconds 37.5 frames have passed, which is one round of 30 and then frame 7.
    EXPECT_EQ(player->CurrentFrame(), 7);
    EXPECT_THAT(trace, SizeIs(1));

    player->StopAt("swing");
    Step(100ms);
    EXPECT_EQ(player->CurrentFrame(), 0);
}

TEST_F(ClipTest, AWaitEndsAtItsLabelOrWithTheSequence) {
    player->Play("swing");
    // The label at frame 6 is reached after 200 ms and the end after 400 ms. The steps below stop
    // at 190, 290 and 410 ms, and the wait for an absent label ends with the sequence.
    const auto hit = player->UntilLabel("hit"), absent = player->UntilLabel("absent"), end = player->UntilEnd();

    Step(190ms);
    EXPECT_FALSE(hit.IsDone());
    Step(100ms);
    EXPECT_TRUE(hit.IsDone());
    EXPECT_FALSE(absent.IsDone() || end.IsDone());
    Step(120ms);
    EXPECT_TRUE(absent.IsDone() && end.IsDone());

    // A clip that already stands on the label is there: the wait does not go round to it again.
    player->Play("swing");
    player->SetCurrentFrame(6);
    EXPECT_TRUE(player->UntilLabel("hit").IsDone());
}

TEST_F(ClipTest, NobodyWaitsForAPlayerThatIsStoppedHiddenOrDestroyedInItsOwnHandler) {
    auto& hidden = Make("man").Require<ClipPlayer>();
    auto& stopped = Make("man").Require<ClipPlayer>();
    stopped.Stop();
    const auto waits = WhenAll({player->UntilEnd(), hidden.UntilEnd(), stopped.UntilEnd()});
    const auto doom = player->FrameChanged.Subscribe([&] { player->GetObject().DestroyImmediately(); });
    hidden.SetActive(false);

    // Six frames pass out of the 30 of idle, so no wait ends because its sequence has run out.
    // Each ends because its player can no longer get there.
    Step(200ms);
    EXPECT_NO_THROW(waits.Result());
}

TEST_F(ClipTest, ATransformClipLeavesTheObjectsOwnTransformAlone) {
    Object& object = player->GetObject();
    auto& pulse = object.Add<TransformClipPlayer>();
    pulse.AddClip("pulse", assets.Require<TransformClip>("pulse"));
    pulse.Play("pulse");
    object.SetLocalScale({-1, 1});

    Step(100ms);
    // Three frames in, the pulse is at its peak of 2. It goes into the effect, which is kept apart
    // from the object's own scale, so the mirroring by -1 survives.
    EXPECT_THAT(player->GetEffect()->Transform.X, IsAt(2, 0));
    EXPECT_THAT(object.LocalScale(), IsAt(-1, 1));

    pulse.StopAndRewind();
    Step(50ms);
    EXPECT_THAT(player->GetEffect()->Transform.X, IsAt(1, 0));

    pulse.Play("pulse");
    Step(1s);
    EXPECT_FALSE(pulse.IsPlaying());
}

} // namespace
} // namespace engine
