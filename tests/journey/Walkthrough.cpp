/*
 * Plays the game through its own screens: taps, drags and keys give the orders, while client
 * objects and the server's profile are read to aim the taps and check the outcome. `GoTo` follows
 * a task to its place, after which a method such as `Fight`, `Build` or `Upgrade` carries it out
 * and expects the matching button or menu to be there. `Build` and `Upgrade` both end in
 * `CollectWorkOf`, which lets the building time pass. `Require` and `Fail` throw and so end the
 * run, whereas the `EXPECT` checks record a failure and let it go on.
 */
#include "tests/journey/Walkthrough.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/core/state/GameController.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/constructions/Construction.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/level/LandLevelManager.h"
#include "client/land/selection/SelectionTracker.h"
#include "client/land/ui/UIManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/Box.h"
#include "protocol/Json.h"
#include "rules/player/Player.h"

#include <fmt/format.h>

#include <regex>

namespace journey {

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;

Walkthrough::Walkthrough() {
    // The pictures of a run page through that run alone.
    if (std::filesystem::exists(PicturesFolder())) {
        for (const auto& entry : std::filesystem::directory_iterator(PicturesFolder())) {
            if (entry.path().filename().string().starts_with("journey-")) std::filesystem::remove(entry.path());
        }
    }
}

// Steps and looks for problems even when no picture is kept, so a repeated screen is still
// checked. Only saved pictures raise the number: if "quests" is skipped after picture 7, the next
// one saved is 8.
void Walkthrough::Picture(std::string_view name, Shown shown) {
    Step();
    ExpectNothingWrong();
    // A picture costs more than the rest of a step: a screen that looks the same each time is kept once.
    if (!_pictured.emplace(name).second && shown == Shown::FirstTime) return;
    SavePicture(fmt::format("journey-{:03}-{}", ++_pictures, name));
}

void Walkthrough::ExpectNothingWrong() {
    EXPECT_THAT(TakeProblems(), IsEmpty()) << "in " << ActiveScene();
    // The whole text must look like a key: lower-case, without spaces, in parts joined by dots.
    // "quest.first.title" matches and "Win the battle" does not, but a label such as "v1.2" would
    // count as a key too.
    static const std::regex Key(R"([a-z][a-z0-9_]*(\.[a-z0-9_]+)+)");
    for (const std::string& text : ShownTexts())
        EXPECT_FALSE(std::regex_match(text, Key)) << "A key is shown in place of its text: " << text;
}

void Walkthrough::ReadDialogue(std::string_view name) {
    Step(2);
    // No dialogue is no error, so callers may ask at any point where one might have opened.
    if (!IsShown("DialogInterface")) return;
    Picture(name);
    for (int line = 0; line < 20 && IsShown("DialogInterface"); ++line) {
        Tap("DialogInterface/NextButton");
        Step();
    }
    Require(!IsShown("DialogInterface"), "A dialogue that does not end");
}

void Walkthrough::GoTo(std::string_view task) {
    Tap("QuestButton");
    Step(2);
    Picture("quests", Shown::FirstTime);
    // Matches on a part of the line, and the first line that contains the task wins. A task must
    // therefore be worded closely enough to tell it from the others on show.
    for (Object* button : FindAll("QuestsView/GoToButton")) {
        // A task's line holds its button.
        if (TextOf(*button->Parent()).find(task) == std::string::npos) continue;
        Tap(*button);
        Step(2);
        return;
    }
    Fail(fmt::format("No task reads \"{}\"", task));
}

void Walkthrough::Fight() {
    StepUntil([&] { return IsShown("StartButton"); }, 10s);
    // A quest may have its say as the scene opens.
    ReadDialogue("dialogue");
    Picture("encounter", Shown::FirstTime);
    // Taken before the battle starts, since `PlayBattle` waits for this scene by name after
    // leaving.
    const std::string home = ActiveScene();
    Tap("StartButton");
    Require(PlayBattle(home), "The battle was lost");
}

// Places the army if the scene asks for it, hands the battle to the automatic player, compares the
// result with the server's and returns to `home`. Losing is reported in the return value and does
// not throw; `Fight` insists on a win, while `VisitAFriend` accepts either.
bool Walkthrough::PlayBattle(const std::string& home) {
    WaitForScene("BattleScene");
    if (IsShown("StartBattleButton")) {
        // One of each kind first, the last kinds (heroes and machines) before the first, then as many as fit.
        for (int round = 0; round < 6; ++round) {
            // A round that leaves the counter unchanged has placed nobody, so further rounds would
            // not either.
            const std::string before = TextOf("UnitsCounter");
            // The list is taken at both ends, because an item out of sight offers no point to tap
            // and is passed over.
            for (const float toward : {-1.f, 1.f}) {
                ScrollList("ArmyUnitsSlider", toward);
                const auto items = FindAll("PrebattleUnitItem");
                for (auto item = items.rbegin(); item != items.rend(); ++item) {
                    if (!FindPointOn(**item)) continue;
                    Tap(**item);
                    Step(2);
                }
            }
            if (TextOf("UnitsCounter") == before) break;
        }
        Wait(1s);
        Picture("battle-preparation");
        Tap("StartBattleButton");
    }
    // The battle may be over before the player gets a turn, so its end must stop the wait as well.
    StepUntil([&] { return IsShown("FinishTurnButton") || Battle().State() == EVCommon::BattleState::Ended; }, 120s);
    if (IsShown("AutoButton")) {
        Wait(1s);
        Picture("battle", Shown::FirstTime);
        Tap("AutoButton");
        if (IsShown("OkButton")) Tap("OkButton");
    }

    StepUntil([&] { return Battle().State() == EVCommon::BattleState::Ended; }, 600s);
    Settle();
    // The comparison has to come before `LeaveButton`, while the battle scene and its simulation
    // are still there. Both sides go through JSON, so a mismatch shows up as readable text.
    const auto& encounter = server.Profile().CurrentEncounter;
    Require(encounter && encounter->CombatStateSnapshot, "The server holds no battle to compare");
    EXPECT_EQ(protocol::ToJson(Battle().Simulation()->ToSnapshot()), protocol::ToJson(*encounter->CombatStateSnapshot))
        << "The battle is out of sync";

    // The state reaches its end before the result is on the screen, so the panel needs a wait of
    // its own.
    StepUntil([&] { return IsShown("BattleWinInterfacePanel") || IsShown("BattleDefeatInterfacePanel"); }, 300s);
    const bool isWon = IsShown("BattleWinInterfacePanel");
    Picture(isWon ? "victory" : "defeat");
    Tap("LeaveButton");
    WaitForScene(home);
    return isWon;
}

void Walkthrough::FightEncounter(std::string_view type) {
    // Found through the base class in the active scene, so that the same code serves any scene
    // whose manager derives from it, such as the dungeon.
    client::ObjectLevelManagerBase& level =
        *World::Current().ActiveScene()->Root().GetInChildren<client::ObjectLevelManagerBase>();
    for (const auto& [id, encounter] : level.Encounters) {
        if (!encounter || encounter->Type != type) continue;
        ReadDialogue("dialogue");
        DragToMiddle(level.GetObject(), encounter->GetObject().Position());
        Tap(encounter->GetObject());
        // Returns from inside the loop on purpose: the fight changes scenes, and iterating over
        // `Encounters` must not resume after that.
        return Fight();
    }
    Fail(fmt::format("No encounter {} in {}", type, ActiveScene()));
}

// Starts a battle and gives it up at once, so it expects the defeat panel. It does not go through
// `PlayBattle`, and the state of the battle is not compared with the server's.
void Walkthrough::Retreat() {
    StepUntil([&] { return IsShown("StartButton"); }, 10s);
    const std::string home = ActiveScene();
    Tap("StartButton");
    WaitForScene("BattleScene");
    Tap("SurrenderButton");
    Step();
    Picture("question", Shown::FirstTime);
    Tap("OkButton");
    StepUntil([&] { return IsShown("BattleDefeatInterfacePanel"); }, 60s);
    Picture("defeat");
    Tap("LeaveButton");
    WaitForScene(home);
    ReadDialogue("dialogue");
}

void Walkthrough::LookAround() {
    client::Construction& hall = Building("b_hq");
    DragToMiddle(Land().GetObject(), hall.GetObject().Position());
    Tap(hall.GetObject());
    Step();
    Picture("building");
    Tap("InfoButton");
    Step();
    Picture("building-info");
    PressBack();
    PressBack();
    Step();

    Tap("ArmyButton");
    Step(2);
    Tap("ScrollView/ArmyUnitItem");
    Step(2);
    Picture("unit");
    PressBack();
    PressBack();
    Step();

    Tap("PreferencesButton");
    Step(2);
    Picture("preferences");
    PressBack();
    Step();

    Tap("GuildsButton");
    Step(2);
    Picture("guild");
    Tap("GuildJoinButton");
    Settle();
    Step(2);
    Picture("guild-search");
    Tap("GuildListAdapter/JoinButton");
    Settle();
    Step(2);
    Picture("guild-joined");
    // Goes back until neither guild screen is shown, for at most four presses, as the number of
    // screens to close is not fixed.
    for (int screen = 0; screen < 4 && (IsShown("GuildJoinInterface") || IsShown("GuildInfoInterface")); ++screen) {
        PressBack();
        Step();
    }

    // The land's defenders: placed as for a battle, and kept by the server.
    Tap("DefendersButton");
    WaitForScene("BattleScene");
    Tap("PrebattleUnitItem");
    Step(2);
    Picture("defenders");
    Tap("StartBattleButton");
    WaitForScene("LandScene");
    Settle();
    // One item was tapped on the preparation screen, hence exactly one defender.
    EXPECT_THAT(Game().Player()->Defenders.OrEmpty(), SizeIs(1)) << "The defenders were not kept";

    Tap("ChatButton");
    Step(2);
    Tap("ChatInput");
    Type("Evening, all. The camp stands.");
    Tap("SendButton");
    Settle();
    Step(2);
    Picture("chat");
    PressBack();
    Step();
}

void Walkthrough::VisitAFriend() {
    Tap("MapButton");
    WaitForScene("MapScene");
    ReadDialogue("dialogue");
    Object* entrances = World::Current().ActiveScene()->Root().Find("MapLevelManager/LandEntrances");
    // The friend's land is the second entrance, index 1, so fewer than two children would leave
    // nothing to visit.
    Require(entrances && entrances->Children().size() >= 2, "No friend on the map");
    Object& friendLand = *entrances->Children()[1];
    DragToMiddle(Get("MapLevelManager/Background"), friendLand.Position());
    Tap(friendLand);
    WaitForScene("LandScene");
    Require(!Game().IsCurrentLandOwner(), "The friend's land is not shown");
    Picture("friends-land");

    // A sparring match with the friend's defenders: won or lost, it leads back to the friend's land.
    Tap("AttackButton");
    PlayBattle("LandScene");
    Require(!Game().IsCurrentLandOwner(), "The sparring match does not lead back to the friend's land");

    Tap("LandButton");
    WaitForScene("LandScene");
}

void Walkthrough::RestartAndFindEverythingAsItWas() {
    Settle();
    // Turns the player's state into plain strings, which outlive the engine; references into the
    // old player could not be compared after the restart. The order of the facts counts too,
    // because the lists are compared as they stand.
    const auto seen = [&] {
        const auto& player = *Game().Player();
        std::vector<std::string> facts;
        for (const auto& [id, amount] : player.resources) facts.push_back(fmt::format("{} {}", id, amount));
        for (const auto& [id, units] : player.army) {
            facts.push_back(fmt::format("{} rank {}: {} ready, {} fallen, {} healing, {} trained, {} xp", id,
                                        units.Level, units.AliveCount, units.DeadCount, units.HealingCount,
                                        units.TrainedCount, units.Exp));
        }
        for (const auto& item : player.Land->composition.OrEmpty())
            facts.push_back(fmt::format("{} {} at ({}, {})", item->type, item->level, item->pos.x, item->pos.y));
        for (const auto& quest : player.Quests.OrEmpty()) {
            std::string tasks;
            for (const auto& [task, value] : quest.TaskValue) tasks += fmt::format(" {}:{}", task, value);
            facts.push_back(fmt::format("{}{}{}", quest.QuestId, quest.IsActive ? " active" : "", tasks));
        }
        return facts;
    };
    const std::vector<std::string> before = seen();

    // The client stops before its server and starts after it, so it is never running without one
    // during the restart.
    StopEngine();
    server.Stop();
    server.Start();
    Launch();
    WaitForScene("LandScene");
    ReadDialogue("dialogue");
    Picture("after-restart");
    EXPECT_EQ(seen(), before) << "The restart has lost or changed something";
}

void Walkthrough::ScrollList(std::string_view path, float toward) {
    for (int drag = 0; drag < 3; ++drag) {
        // Measured anew for each drag. For a list from x 100 to 500 and `toward` -1, each drag
        // runs from 300 to 100, and three of them shift the content by up to 600.
        const Rect list = Get(path).Require<ui::Box>().ScreenRect();
        Drag(list.Center(), list.Center() + Vec2(toward * (list.Max.x - list.Min.x) / 2, 0));
        Step(2);
    }
}

void Walkthrough::Build(std::string_view name) {
    Require(IsShown("BuildMenuRootPanel"), "The build menu is not open");
    Picture("build-menu", Shown::FirstTime);
    Tap(WithText("BuildMenuConstructionItem", name));
    Step();
    Require(Land().IsMoveMode, "No preview to place");
    auto& preview = dynamic_cast<client::Construction&>(*Resolve<client::SelectionTracker>().CurrentSelected());
    // Copied while the preview is still selected: after the placing, the finished building is
    // looked up by this type, and `Building` ignores virtual ones.
    const std::string type = preview.Type;
    PlaceFree(preview);
    Picture("build-place", Shown::FirstTime);
    Tap("ButtonOK");
    Settle();
    Step(2);
    Require(!Land().IsMoveMode, "The building was not placed");
    CollectWorkOf(Building(type));
}

// Searches outwards from where the preview stands and drags it to free places until no cell
// collides. A preview that already fits is not moved at all.
void Walkthrough::PlaceFree(client::Construction& preview) {
    client::LandLevelManager& land = Land();
    const auto isFree = [&](client::Vector2i place) {
        const client::Vector2i size = preview.Size();
        // A building's position is its corner with the highest x and y. One of size 3 by 2 at (4,
        // 4) covers x 2 to 4 and y 3 to 4, and each of these cells must lie within -9 to 8 and be
        // unoccupied.
        for (int x = place.x - size.x + 1; x <= place.x; ++x) {
            for (int y = place.y - size.y + 1; y <= place.y; ++y) {
                if (x < -9 || y < -9 || x > 8 || y > 8 || land.IsCellOccupied({x, y})) return false;
            }
        }
        return true;
    };
    const client::Vector2i start = preview.GridPosition();
    for (int reach = 0; reach <= 8 && land.CollisionCellCount() != 0; ++reach) {
        for (int dx = -reach; dx <= reach && land.CollisionCellCount() != 0; ++dx) {
            for (int dy = -reach; dy <= reach && land.CollisionCellCount() != 0; ++dy) {
                const client::Vector2i place = start + client::Vector2i{dx, dy};
                // Keeps only the rim of the square at this distance, since the inside was tried in
                // earlier rounds. Reach 0 is the start itself, and reach 1 gives the 8 places
                // around it.
                if (std::max(std::abs(dx), std::abs(dy)) != reach || !isFree(place)) continue;
                client::AbstractGrid& grid = land.Grid();
                const Vec2 from = PointOn(preview.GetObject());
                // Measured from where the preview is now, not from `start`, because an earlier
                // drag may have moved it without clearing the collision.
                const Vec2 delta =
                    Vec2(grid.GridPointToWorldPoint(place, client::AbstractGrid::AnchorType::Default)) -
                    Vec2(grid.GridPointToWorldPoint(preview.GridPosition(), client::AbstractGrid::AnchorType::Default));
                // Subtracting the screen point of the origin leaves a pure offset, free of where
                // the camera happens to stand.
                Drag(from, from + ScreenPointOf(delta) - ScreenPointOf({0, 0}));
                Step();
            }
        }
    }
    Require(land.CollisionCellCount() == 0, "No free place for " + preview.Type);
}

void Walkthrough::Train(std::string_view unit) {
    StepUntil([&] { return IsShown("TrainButton"); }, 10s);
    Tap("TrainButton");
    Require(IsShown("TrainerPanel"), "The trainer's screen is not open");
    Tap(WithText("TrainerPanel/QueueUnitRow", unit));
    Settle();
    Step(2);
    Picture("trainer", Shown::FirstTime);
    StepUntil([&] { return IsShown("TrainerPanel/SuccessButton"); }, 600s);
    Tap("TrainerPanel/SuccessButton");
    Settle();
    Step(2);
    // A quest that the unit completes has its say in place of the screen.
    if (IsShown("TrainerPanel")) PressBack();
    Step();
}

void Walkthrough::HealArmy() {
    // Counts those being healed as well as the fallen, so the loop below goes on until the last of
    // them has been collected.
    const auto waiting = [&] {
        int count = 0;
        for (const auto& [type, units] : Game().Player()->army) count += units.DeadCount + units.HealingCount;
        return count;
    };
    if (waiting() == 0) return;
    // After `GoTo` the button may be on the screen already; otherwise the infirmary has to be
    // brought into view and selected first.
    if (!IsShown("HealButton")) {
        client::Construction& infirmary = Building("b_infirmary");
        DragToMiddle(Land().GetObject(), infirmary.GetObject().Position());
        Tap(infirmary.GetObject());
    }
    Tap("HealButton");
    Require(IsShown("HealerInterfacePanel"), "The healer's screen is not open");
    bool isPictured = false;
    for (int round = 0; round < 40 && waiting() > 0; ++round) {
        // Every kind that has fallen, as many as the places take.
        for (int unit = 0; unit < 8; ++unit) {
            for (Object* row : FindAll("HealerInterfacePanel/QueueUnitRow")) {
                if (TextOf(*row).find("An empty bed") == std::string::npos && FindPointOn(*row)) Tap(*row);
            }
            Settle();
            Step(2);
        }
        if (!isPictured) Picture("healer", Shown::FirstTime);
        isPictured = true;
        // The first slot stands last.
        for (int second = 0; second < 600 && !IsShown("HealerInterfacePanel/SuccessButton"); ++second) {
            Wait(1s);
            Scroll(Get("HealerInterfacePanel/QueueSlotRow").Require<ui::Box>().ScreenRect().Center(), -1000);
            Step(2);
        }
        // Several may be ready at once, so collecting goes on until no finished slot is shown.
        while (IsShown("HealerInterfacePanel/SuccessButton")) {
            Tap("HealerInterfacePanel/IconButton");
            Settle();
            Step(2);
        }
    }
    EXPECT_EQ(waiting(), 0) << "The infirmary cannot heal the army";
    if (IsShown("HealerInterfacePanel")) PressBack();
    Step();
}

void Walkthrough::Upgrade() {
    StepUntil([&] { return IsShown("UpgradeButton"); }, 10s);
    auto* selected = dynamic_cast<client::Construction*>(Resolve<client::SelectionTracker>().CurrentSelected());
    Require(selected, "No building is chosen");
    // A handle and not a plain pointer, so that the check further down can tell whether the
    // building outlived the upgrade.
    const Handle<client::Construction> building(*selected);
    Tap("UpgradeButton");
    Require(IsShown("ConstructionUpgradeInterface"), "The upgrade screen is not open");
    Picture("upgrade", Shown::FirstTime);
    Tap("ConstructionUpgradeInterface/UpgradeButton");
    Step();
    if (IsShown("ButtonOk")) {
        Picture("question", Shown::FirstTime);
        Tap("ButtonOk");
    }
    Settle();
    Step(2);
    Require(static_cast<bool>(building), "The building is gone");
    CollectWorkOf(*building);
}

void Walkthrough::PromoteArmy() {
    Tap("ArmyButton");
    Step(2);
    Picture("army", Shown::FirstTime);
    for (int row = 0; row < 12; ++row) {
        // Later buttons replace earlier ones, so the last usable one on the screen is pressed.
        // Once none is left the loop ends before its limit of 12.
        Object* promote = nullptr;
        for (Object* button : FindAll("ScrollView/StartUpgradeButton")) {
            if (IsInteractable(button->Path()) && FindPointOn(*button)) promote = button;
        }
        if (!promote) break;
        Tap(*promote);
        Step();
        // What the player lacks would cost the premium currency.
        if (IsShown("ButtonCancel")) {
            Tap("ButtonCancel");
            break;
        }
        Settle();
        Step(2);
    }
    // Waits up to an hour of one-second steps for the running promotions, and only then collects
    // them, so none is left half done.
    for (int second = 0; second < 3600 && IsShown("ScrollView/UpgradeSlider"); ++second) Wait(1s);
    for (int row = 0; row < 12 && IsShown("ScrollView/CollectUpgradeButton"); ++row) {
        Tap("ScrollView/CollectUpgradeButton");
        Settle();
        Step(2);
    }
    Picture("army-promoted", Shown::FirstTime);
    if (IsShown("ArmyUnitPanel")) PressBack();
    Step();
}

void Walkthrough::CollectWorkOf(client::Construction& building) {
    const Handle<client::Construction> watched(building);
    // The bubbles of the land's manager: each asker of the container gets a director of its own.
    auto& bubbles = Resolve<client::UIManager>().FloatingBubbles();
    // Passes the time a minute at a step, for at most 1440 steps or one day, until a bubble
    // appears over the building.
    for (int minute = 0; minute < 24 * 60 && !bubbles.ViewOf(watched->FloatingBubbleProvider()); ++minute) {
        Skip(1min);
        Step();
    }
    Require(static_cast<bool>(watched), "The building is gone");
    // Asked for again because the loop also ends when the day runs out, in which case there is
    // still no bubble.
    auto* bubble = bubbles.ViewOf(watched->FloatingBubbleProvider());
    Require(bubble, "The work on " + watched->Type + " never ends");
    DragToMiddle(Land().GetObject(), bubble->GetObject().Position());
    Tap(bubble->GetObject());
    Settle();
    Step(2);
}

client::LandLevelManager& Walkthrough::Land() const {
    return Resolve<client::LandLevelManager>();
}

client::BattleLevelManager& Walkthrough::Battle() const {
    return Resolve<client::BattleLevelManager>();
}

// Skips empty entries and virtual buildings, so a preview is not mistaken for a real one. It
// throws when nothing matches, and the story test relies on that to check for `b_monument`.
client::Construction& Walkthrough::Building(std::string_view type) const {
    for (const auto& [id, construction] : Land().Constructions) {
        if (construction && construction->Type == type && !construction->IsVirtual) return *construction;
    }
    throw std::out_of_range("No building of the type " + std::string(type));
}

// The message is put together before the call even when the condition holds, so it must not use
// anything that the condition is there to guard.
void Walkthrough::Require(bool isSo, std::string_view what) const {
    if (!isSo) Fail(what);
}

// Does not return, which is why `WithText` can end with it and have no value to give. The texts on
// show are added so that the failure tells where the run got stuck.
void Walkthrough::Fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("{}; on the screen: {}", what, fmt::join(ShownTexts(), " | ")));
}

// Gives the first object at the path whose text contains the words, so a short text may also match
// a longer label.
engine::Object& Walkthrough::WithText(std::string_view path, std::string_view text) const {
    for (engine::Object* object : FindAll(path)) {
        if (TextOf(*object).find(text) != std::string::npos) return *object;
    }
    Fail(fmt::format("No {} reads \"{}\"", path, text));
}

} // namespace journey
