/*
 * Replays recorded battles and asks the AI for its command at the steps marked ai or hint,
 * comparing the answer with the recording. The recorded command is what gets dispatched, so the
 * tracker follows the recording even where an answer differs.
 */
#include "client/battle/ai/AIController.h"
#include "rules/battle/BattleStateTracker.h"
#include "tests/data/Recordings.h"

#include <gtest/gtest.h>

namespace recordings {
namespace {

using namespace EVCommon;

int ChecksIn(const std::vector<Battle>& battles) {
    int checks = 0;
    for (const Battle& battle : battles) {
        for (const Step& step : battle.Steps) checks += step.By != "script" ? 1 : 0;
    }
    return checks;
}

TEST(RecordedAi, ChoosesTheRecordedCommandForTheComputerAndAsTheHint) {
    const MemoryConfigProvider config = LoadConfig();
    const std::vector<Battle> battles = LoadBattles();
    // Without this, recordings that hold no AI step would pass unchecked.
    ASSERT_GT(ChecksIn(battles), 0);

    const CombatRules rules;
    const client::AIController ai(rules);
    for (std::size_t i = 0; i < battles.size(); ++i) {
        const Battle& battle = battles[i];
        BattleStateTracker tracker(config, rules, battle);
        tracker.InitializeNewBattle(battle.Encounter, battle.Seed);

        for (std::size_t s = 0; s < battle.Steps.size(); ++s) {
            const Step& step = battle.Steps[s];
            SCOPED_TRACE("battle " + std::to_string(i) + " in " + battle.Encounter + ", step " + std::to_string(s));
            const CombatArea& own = tracker[step.Side];
            const CombatArea& other = tracker.GetOppositeSide(step.Side);
            if (step.By == "ai") {
                EXPECT_EQ(ai.GetBestTurnForAI(own, other, tracker.TurnID()), step.Command);
            } else if (step.By == "hint") {
                // A hint is also given the current seed. Both questions must come before the
                // dispatch, which moves the state on.
                EXPECT_EQ(ai.GetBestTurnForPlayer(own, other, tracker.TurnID(), tracker.Random().Seed()), step.Command);
            }
            tracker.DispatchCommand(step.Command);
        }
    }
}

} // namespace
} // namespace recordings
