#pragma once

#include "engine/base/Handle.h"
#include "tests/journey/MonkeyRandom.h"
#include "tests/support/client/ClientHarness.h"

#include <cstdint>
#include <optional>
#include <string>

namespace client {
class BattleLevelManager;
}

namespace journey {

/// Plays the whole game at random against the local server: mostly taps on what takes them, so that it gets deep in,
/// and now and then anything else a player, a phone or a network can do. A broken promise throws, naming the seed and
/// the action, so that the same run can be made again.
class Monkey : public support::ClientHarness {
public:
    struct Plan {
        std::uint64_t Seed = 1;
        long Actions = 1000;
        /// The server also pushes well-formed nonsense at random moments.
        bool TalksNonsense = false;
    };

    /// What a run saw.
    struct Tally {
        long Actions = 0;
        long Taps = 0;
        long BattlesCompared = 0;
        long ScenesEntered = 0;
        long Returns = 0;
        long NonsensePushed = 0;
        long ProblemsAllowed = 0;
        long MissingScreens = 0;
        long SignIns = 0;
    };

    /// From `MONKEY_SEED` and `MONKEY_ACTIONS` when they are set.
    static Plan FromEnvironment(Plan fallback);

    Tally Play(const Plan& plan);

    /// Proves that the player can get back to the land, by taps and back keys alone, in a bounded number of steps.
    void ReturnToLand();

private:
    void Act();
    void Check();
    void CheckProblems();
    void TrackBattle();
    bool HasReconnectedInBattle() const;
    void CompareBattle();
    void AfterQuit();
    void SignInAgainIfAsked();

    void TapSomething();
    std::optional<engine::Vec2> PointOnSomethingTappable(int tries);
    engine::Vec2 AnyPoint();
    bool TapFirstOf(std::initializer_list<const char*> names);
    bool TapBesideAnOpenList();
    bool IsSettled() const;
    bool IsHomeOnTheLand() const;
    std::string WhatIsInTheWay() const;

    void Fail(const std::string& what) const;

    Plan _run;
    std::optional<MonkeyRandom> _random;
    /// Of the lists that the server leaves out, apart from the monkey's own rolls.
    std::optional<MonkeyRandom> _omissions;
    Tally _tally;
    long _action = 0;
    std::string _lastScene;
    std::string _lastAction;
    bool _isInBattle = false;
    std::size_t _connectionsAtBattle = 0;
    engine::Handle<client::BattleLevelManager> _compared;
};

} // namespace journey
