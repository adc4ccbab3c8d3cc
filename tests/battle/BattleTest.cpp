#include "tests/battle/BattleTest.h"

#include "protocol/Json.h"
#include "rules/player/Player.h"

namespace client {

using namespace std::chrono_literals;

void BattleTest::SetUp() {
    server.SkipAllQuests();
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 4, .TrainedCount = 4});
}

Guid BattleTest::AddEncounter(const char* type) {
    const Guid id = Guid::NewGuid();
    server.EditProfile(
        [&](Player& profile) { profile.Land->encounters.push_back({.id = id, .type = type, .pos = {5, 5}}); });
    return id;
}

void BattleTest::Enter(Guid encounter) {
    Game().LoadEncounterScene(encounter);
    WaitForScene("BattleScene");
}

void BattleTest::PlayUntilPlayerTurn() {
    StepUntil([&] { return IsShown("FinishTurnButton") || Level().State() == BattleState::Ended; }, 120s);
}

void BattleTest::PlayUntilResult() {
    StepUntil([&] { return IsShown("BattleWinInterfacePanel") || IsShown("BattleDefeatInterfacePanel"); }, 300s);
}

void BattleTest::ExpectTheServersBattleAtTheEnd() {
    StepUntil([&] { return Level().State() == BattleState::Ended; }, 300s);
    Settle();
    ASSERT_TRUE(server.Received<EncounterLeaveRequest>().empty()) << "The battle was left before it could be compared";
    EXPECT_EQ(ClientSnapshot(), ServerSnapshot());
}

std::string BattleTest::ClientSnapshot() const {
    return protocol::ToJson(Simulation().ToSnapshot());
}

std::string BattleTest::ServerSnapshot() {
    Settle();
    const auto& encounter = server.Profile().CurrentEncounter;
    return encounter ? protocol::ToJson(*encounter->CombatStateSnapshot) : std::string("no battle");
}

} // namespace client
