#include "tests/journey/Monkey.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace journey {
namespace {

/// A short run of each kind on every build; `MONKEY_SEED` and `MONKEY_ACTIONS` make any run, such as one that failed.
/// Each seed starts afresh, with a new server and a new player, so that a seed alone replays its run.
void PlayFromSeeds(std::initializer_list<std::uint64_t> seeds, long actions, bool nonsense) {
    const bool isChosen = std::getenv("MONKEY_SEED") != nullptr;
    for (const std::uint64_t seed : seeds) {
        Monkey monkey;
        const Monkey::Plan plan =
            Monkey::FromEnvironment({.Seed = seed, .Actions = actions, .TalksNonsense = nonsense});
        const Monkey::Tally tally = monkey.Play(plan);
        fmt::print("Seed {}: {} actions, {} taps, {} scenes, {} battles compared, {} returns, {} nonsense, {} problems "
                   "allowed, {} taps on screens still to come, {} new sign-ins\n",
                   plan.Seed, tally.Actions, tally.Taps, tally.ScenesEntered, tally.BattlesCompared, tally.Returns,
                   tally.NonsensePushed, tally.ProblemsAllowed, tally.MissingScreens, tally.SignIns);
        monkey.StopEngine();
        // The nonsense was the server's: what the client made of it is no fault. Otherwise the monkey has thrown.
        if (!nonsense) EXPECT_THAT(monkey.TakeProblems(), testing::IsEmpty());
        if (isChosen) return;
    }
}

TEST(JourneyTest, AMonkeyBreaksNothingAndAlwaysFindsItsWayHome) {
    PlayFromSeeds({1, 2, 3}, 700, false);
}

TEST(JourneyTest, AServerThatTalksNonsenseBreaksNothing) {
    PlayFromSeeds({11, 12}, 500, true);
}

} // namespace
} // namespace journey
