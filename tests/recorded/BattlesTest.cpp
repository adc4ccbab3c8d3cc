/*
 * Replays recorded battles and compares the events and the serialized state after each step, then
 * the final result. Replay collects events as text through a subscription and hands them over at
 * each Expect. One test runs from the seed. The other restores the recorded snapshot after each
 * step, so state that a snapshot fails to carry shows up as a difference.
 */
#include "protocol/Wire.h"
#include "rules/battle/BattleStateTracker.h"
#include "tests/data/Hex.h"
#include "tests/data/Recordings.h"
#include "tests/recorded/EventText.h"

#include <gtest/gtest.h>

namespace recordings {
namespace {

using namespace EVCommon;
using SnapshotCodec = protocol::WireCodec<CombatStateSnapshot>;

/// A tracker for one recorded battle, with the events that it has raised.
class Replay {
public:
    Replay(const IConfigProvider& config, const Battle& battle) : Tracker(config, Rules, battle) {}

    void Restore(const std::string& snapshot) {
        Tracker.FromSnapshot(*SnapshotCodec::Deserialize(FromHex(snapshot)).Value);
        // FromSnapshot raises events of its own, which must not count towards the next step.
        _events.clear();
    }

    void Play(const Step& step) {
        if (Tracker.State() == BattleState::InProgress) ASSERT_EQ(Tracker.CurrentActiveSide(), step.Side);
        Tracker.DispatchCommand(step.Command);
        Expect(step.After);
    }

    void Expect(const Outcome& outcome) {
        // The exchange empties the list as it compares, so each outcome is held against the events
        // since the last one.
        ASSERT_EQ(std::exchange(_events, {}), outcome.Events);
        ASSERT_EQ(ToHex(SnapshotCodec::Serialize(Tracker.ToSnapshot(), protocol::Compression::None)), outcome.Snapshot);
    }

    BattleStateTracker Tracker;

private:
    static inline const CombatRules Rules;

    std::vector<std::string> _events;
    // Declared after the tracker and the list it uses, so it is created last and released first.
    SignalToken _subscription =
        Tracker.NewBattleEvent.Subscribe([this](auto& event) { _events.push_back(EventText(event)); });
};

class RecordedBattles : public testing::Test {
protected:
    void ForEachBattle(const std::function<void(const Battle&, Replay&)>& check) {
        const std::vector<Battle> battles = LoadBattles();
        ASSERT_FALSE(battles.empty());

        for (std::size_t i = 0; i < battles.size(); ++i) {
            SCOPED_TRACE("battle " + std::to_string(i) + " in " + battles[i].Encounter);
            Replay replay(_config, battles[i]);
            // A fatal failure returns from the check alone, and the loop goes on to the next
            // battle.
            check(battles[i], replay);
        }
    }

private:
    const MemoryConfigProvider _config = LoadConfig();
};

void ExpectResult(const Battle& battle, const BattleStateTracker& tracker) {
    boost::json::object result;
    for (const auto& [unitId, delta] : tracker.GetBattleResult(GridSide::Player)) {
        result[unitId] = {{"deadCount", delta.DeadCount}, {"exp", delta.Exp}};
    }
    // Boost compares objects regardless of key order, and a missing or extra unit is a difference.
    EXPECT_EQ(result, battle.Result.as_object());
}

TEST_F(RecordedBattles, RunFromTheirSeeds) {
    ForEachBattle([](const Battle& battle, Replay& replay) {
        replay.Tracker.InitializeNewBattle(battle.Encounter, battle.Seed);
        ASSERT_NO_FATAL_FAILURE(replay.Expect(battle.Opening));
        for (const Step& step : battle.Steps) ASSERT_NO_FATAL_FAILURE(replay.Play(step));
        ExpectResult(battle, replay.Tracker);
    });
}

TEST_F(RecordedBattles, ResumeFromEverySnapshot) {
    ForEachBattle([](const Battle& battle, Replay& replay) {
        replay.Restore(battle.Opening.Snapshot);
        for (const Step& step : battle.Steps) {
            ASSERT_NO_FATAL_FAILURE(replay.Play(step));
            replay.Restore(step.After.Snapshot);
        }
        ExpectResult(battle, replay.Tracker);
    });
}

} // namespace
} // namespace recordings
