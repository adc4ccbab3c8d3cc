/*
 * Runs the server inside the test and drives it as a remote player would: an account is created
 * over HTTP, and its token opens the player's connection. Helpers send a request and examine the
 * answers gathered by the player, while the profile is read directly from the server. Restarting
 * drops the connection, so Connect must follow StartServer before anything is sent.
 */
#include "tests/localserver/ServerTest.h"

#include "engine/net/HttpClient.h"
#include "localserver/data/GameData.h"
#include "protocol/Json.h"
#include "rules/quests/QuestPrototype.h"

#include <fmt/core.h>

namespace localserver {

ServerTest::ServerTest() {
    StartServer();
    // The answer reads like "200 abc", and cutting the first four characters leaves the token
    // "abc".
    token = HttpGet("auth/create").substr(std::string_view("200 ").size());
    id = server->Players().at(0);
    Connect();
}

void ServerTest::TearDown() {
    player.reset();
    HarnessTest::TearDown();
}

void ServerTest::StartServer() {
    player.reset();
    // emplace destroys the old server before making the new one, so two servers do not share the
    // data folder. Token and id are kept, which lets Connect return as the same player.
    server.emplace(ServerOptions{.ContentFolder = ContentFolder(),
                                 .DataFolder = data.Path(),
                                 .Clock = [this] { return Clock.UtcNow(); },
                                 .OnProblem = [this](const std::string& problem) { AddProblem(problem); },
                                 .OnRefusal = [this](const std::string& reason) { LogLines.push_back(reason); }});
}

void ServerTest::Connect(const std::string& sessionKey) {
    player.emplace(*this, server->Port(), token, sessionKey);
}

std::string ServerTest::HttpGet(const std::string& path, const std::string& bearer) {
    engine::Headers headers;
    if (!bearer.empty()) headers.Add("Authorization", "Bearer " + bearer);

    engine::HttpClient client(engine::Url(fmt::format("http://127.0.0.1:{}/", server->Port())));
    const auto answer = client.Get(path, headers);
    StepUntil([&] { return answer.IsDone(); });
    return fmt::format("{} {}", answer.Result().Status, answer.Result().Body);
}

void ServerTest::Do(const IRequest& request) {
    player->Send(request);
    // Throwing ends the test at the refused step, with the reason that OnRefusal logged last.
    if (!player->Take<ErrorResponse>().empty()) throw std::runtime_error("Refused: " + LogLines.back());
}

void ServerTest::ExpectRefused(const IRequest& request, NetworkException code) {
    const std::string before = protocol::ToJson(Profile());
    // Earlier answers are dropped so that the check below sees only this request's: one error and
    // nothing beside it.
    player->Responses.clear();

    player->Send(request);

    EXPECT_EQ(player->TakeLast<ErrorResponse>().Exception, code);
    EXPECT_TRUE(player->Responses.empty());
    EXPECT_EQ(protocol::ToJson(Profile()), before);
}

void ServerTest::Edit(const std::function<void(Player&)>& edit) {
    server->EditProfile(id, edit);
    Step();
}

const LandCompositionItem& ServerTest::Construction(const std::string& type) const {
    for (const auto& item : Profile().Land->composition) {
        if (item->type == type) return *item;
    }
    // The reference returned above points into the profile, so callers keep the id if the
    // construction may go away.
    throw std::runtime_error("The land has no " + type);
}

Guid ServerTest::Build(const std::string& type, Vector2i at) {
    // Missing resources may be paid with the premium currency, so building can lower it.
    Do(CreateConstructionRequest{type, at, true, false});
    const Guid built = player->TakeLast<CreateConstructionResponse>().LandCompositionItem->id;
    Skip(5min);
    Do(ConstructionUpgradeCollectRequest{built});
    return built;
}

EncounterLeaveResponse ServerTest::Win(Guid encounterId) {
    Do(EncounterEnterRequest{encounterId});
    // Refers to the profile's own snapshot, so the loop sees the effect of each command. It must
    // not be used after leaving the battle.
    const auto& battle = Profile().CurrentEncounter->CombatStateSnapshot;
    if (battle->State == BattleState::Preparing) {
        Do(EncounterCommandRequest{0, StartBattleCommand{{{.PrototypeName = "u_ranger", .Rank = 1}}}});
    }
    // Repeats until the battle has ended, as one command need not finish it, and reads the current
    // progress anew each time.
    while (battle->State != BattleState::Ended)
        Do(EncounterCommandRequest{battle->Progress, SuicideCommand{GridSide::Enemy}});

    Do(EncounterLeaveRequest{});
    return player->TakeLast<EncounterLeaveResponse>();
}

void ServerTest::WinFirstQuest() {
    const auto task = GameData(ContentFolder()).Config.Quests.at("q_scouts")->Tasks[0];
    // The cast throws if the quest's first task is of another kind.
    Win(dynamic_cast<const EncounterCompletedQuestTask&>(*task).EncounterItem.id);
}

} // namespace localserver
