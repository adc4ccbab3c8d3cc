/*
 * Drives whole battles through the client's interface against a test server, for the tests that
 * share this fixture. SetUp and AddEncounter edit the server's profile, Enter walks from the land
 * into the battle, and the Play methods step the game until a given state shows. Client and server
 * each hold the battle, and the two snapshots are compared as JSON text.
 */
#include "tests/battle/BattleTest.h"

#include "client/battle/units/UnitView.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/level/LandLevelManager.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Graphics.h"
#include "protocol/Json.h"
#include "rules/player/Player.h"

#include <algorithm>

namespace client {

using namespace std::chrono_literals;

void BattleTest::SetUp() {
    server.SkipAllQuests();
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 4, .TrainedCount = 4});
}

Guid BattleTest::AddEncounter(const char* type) {
    const Guid id = Guid::NewGuid();
    // Every encounter added here stands on the same spot, (5, 5).
    server.EditProfile(
        [&](Player& profile) { profile.Land->encounters.push_back({.id = id, .type = type, .pos = {5, 5}}); });
    return id;
}

void BattleTest::Enter(Guid encounter) {
    // As a player goes into battle: a tap on the encounter on the land, and one on the start button of its pop-up.
    LandLevelManager& land = Resolve<LandLevelManager>();
    StepUntil([&] { return land.Encounters.Find(encounter) != nullptr; });
    const Object& standing = (*land.Encounters.Find(encounter))->GetObject();
    // Brings the encounter to the middle of the view first, so that the tap can reach it.
    DragToMiddle(land.GetObject(), standing.Position());
    Tap(standing);
    Tap("StartButton");
    WaitForScene("BattleScene");
}

void BattleTest::PlayUntilPlayerTurn() {
    // The battle may end before the player gets another turn, and then the button would never
    // show.
    StepUntil([&] { return IsShown("FinishTurnButton") || Level().State() == BattleState::Ended; }, 120s);
}

void BattleTest::PlayUntilResult() {
    StepUntil([&] { return IsShown("BattleWinInterfacePanel") || IsShown("BattleDefeatInterfacePanel"); }, 300s);
}

void BattleTest::ExpectTheServersBattleAtTheEnd() {
    StepUntil([&] { return Level().State() == BattleState::Ended; }, 300s);
    Settle();
    // Leaving clears the encounter from the server's profile, and with it the snapshot to compare.
    ASSERT_TRUE(server.Received<EncounterLeaveRequest>().empty()) << "The battle was left before it could be compared";
    EXPECT_EQ(ClientSnapshot(), ServerSnapshot());
}

bool BattleTest::IsDrawnIn(const UnitView& unit, Color colour) {
    const ClipPlayer* player = unit.MainAnimation();
    if (!player) return false;
    const Clip& clip = player->GetClip();
    // The index comes from subtracting addresses, so CurrentSequence() must refer to an element of
    // the clip's own Sequences(); the third one gives 2.
    const auto sequence = static_cast<int>(&player->CurrentSequence() - clip.Sequences().data());
    // A copy: drawing the frame asks the clip again.
    const auto at = clip.PartsAt(sequence, static_cast<float>(player->CurrentFrame()));
    const std::vector<Clip::PlacedPart> placed(at.begin(), at.end());

    const auto vertices = Graphics::Current().BuildFrame().Vertices();
    const auto& parts = clip.GetFigure().Parts();
    // Parts and placed parts run in parallel: index i means the same part in both.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // What is wholly transparent at this moment is not drawn at all.
        if (!parts[i].Picture || placed[i].Tint.A <= 0) continue;
        // One vertex of the exact tint is enough, and it is sought in the whole frame, not just
        // among this unit's vertices.
        if (std::ranges::count(vertices, Pixel::From(colour * placed[i].Tint), &DrawList::Vertex::Tint) == 0)
            return false;
    }
    return true;
}

std::string BattleTest::ClientSnapshot() const {
    return protocol::ToJson(Simulation().ToSnapshot());
}

std::string BattleTest::ServerSnapshot() {
    Settle();
    const auto& encounter = server.Profile().CurrentEncounter;
    // With no encounter, the text differs from any JSON snapshot, so a comparison fails with a
    // readable message and nothing empty is dereferenced.
    return encounter ? protocol::ToJson(*encounter->CombatStateSnapshot) : std::string("no battle");
}

} // namespace client
