#include "tests/journey/Monkey.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/core/loading/LevelManagerBase.h"
#include "client/core/loading/SceneLoader.h"
#include "client/core/modal/UIManagerBase.h"
#include "client/core/network/NetworkManager.h"
#include "client/core/state/GameController.h"
#include "engine/drawing/Graphics.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Handlers.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Control.h"
#include "localserver/LocalServer.h"
#include "protocol/Json.h"
#include "rules/player/Player.h"
#include "tests/journey/Nonsense.h"

#include <fmt/format.h>

#include <cstdlib>

namespace journey {

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// What takes a finger: a click, a press or a drag, on a control that is not switched off.
bool TakesTaps(const Object& object) {
    for (const auto& component : object.Components()) {
        const bool handles = dynamic_cast<IPointerClickHandler*>(component.get()) ||
                             dynamic_cast<IPointerDownHandler*>(component.get()) ||
                             dynamic_cast<IDragHandler*>(component.get());
        if (!handles) continue;
        const auto* control = dynamic_cast<ui::Control*>(component.get());
        return !control || control->IsInteractable();
    }
    return false;
}

void CollectTappable(Object& object, std::vector<Object*>& found) {
    if (!object.IsActiveSelf()) return;
    if (TakesTaps(object)) found.push_back(&object);
    for (Object* child : object.Children()) CollectTappable(*child, found);
}

std::vector<Object*> Tappable() {
    std::vector<Object*> found;
    const World& world = World::Current();
    CollectTappable(world.PersistentScene().Root(), found);
    if (world.ActiveScene()) CollectTappable(world.ActiveScene()->Root(), found);
    return found;
}

/// What a player types: words, digits, nothing much, too much, and letters of other scripts.
std::string AnyText(MonkeyRandom& random) {
    static constexpr std::array<const char*, 8> Texts{"a",
                                                      "Nora",
                                                      "1234",
                                                      " ",
                                                      "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
                                                      "\xF0\x9F\x8F\xB0",
                                                      "{0} '{",
                                                      "Ulrich the Brass-handed of the Eastern Frontier Expedition"};
    return Texts[random.Next() % Texts.size()];
}

long FromVariable(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

} // namespace

Monkey::Plan Monkey::FromEnvironment(Plan fallback) {
    fallback.Seed = static_cast<std::uint64_t>(FromVariable("MONKEY_SEED", static_cast<long>(fallback.Seed)));
    fallback.Actions = FromVariable("MONKEY_ACTIONS", fallback.Actions);
    return fallback;
}

Monkey::Tally Monkey::Play(const Plan& plan) {
    const Plan& run = plan;
    _run = plan;
    _random.emplace(run.Seed);
    if (run.TalksNonsense) {
        // A server may leave out any list, in whatever it sends.
        _omissions.emplace(run.Seed + 1);
        server.Rewrite = [this](std::vector<EVCommon::IResponse>& responses) {
            Nonsense nonsense(*_omissions, Clock.UtcNow());
            for (auto& response : responses) nonsense.DropLists(response);
        };
    }
    _tally = {};
    server.SkipAllQuests();
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 6, .TrainedCount = 6});
    SignIn();

    for (_action = 1; _action <= run.Actions; ++_action) {
        try {
            Act();
            Check();
            if (_action % 250 == 0) ReturnToLand();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
    _lastAction = "the last return";
    try {
        ReturnToLand();
        CheckProblems();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    _tally.Actions = run.Actions;
    return _tally;
}

void Monkey::Act() {
    MonkeyRandom& random = *_random;
    const int roll = random.Between(0, 99);

    if (_run.TalksNonsense && roll < 10 && server.Local().IsConnected(server.PlayerId())) {
        _lastAction = "nonsense";
        Nonsense nonsense(random, Clock.UtcNow());
        nonsense.Names = {"gold", "wood", "u_ranger", "b_hq", "e_thieves", "arena", "land_attack", "q_first"};
        nonsense.Ids = {server.PlayerId()};
        for (const auto& encounter : server.Profile().Land->encounters.OrEmpty()) nonsense.Ids.push_back(encounter.id);
        std::vector<EVCommon::IResponse> responses;
        for (int i = random.Between(1, 3); i > 0; --i) responses.push_back(nonsense.AnyResponse());
        _tally.NonsensePushed += static_cast<long>(responses.size());
        server.PushTogether(responses);
        return;
    }

    if (roll < 55) {
        _lastAction = "tap";
        TapSomething();
    } else if (roll < 60) {
        _lastAction = "tap anywhere";
        TapAt(AnyPoint());
    } else if (roll < 64) {
        _lastAction = "double tap";
        DoubleTapAt(PointOnSomethingTappable(3).value_or(AnyPoint()));
    } else if (roll < 68) {
        _lastAction = "long press";
        LongPressAt(PointOnSomethingTappable(3).value_or(AnyPoint()));
    } else if (roll < 76) {
        _lastAction = "drag";
        const Vec2 from = PointOnSomethingTappable(2).value_or(AnyPoint());
        Drag(from,
             random.Chance(0.5f) ? AnyPoint() : from + Vec2(random.Between(-200, 200), random.Between(-200, 200)));
    } else if (roll < 79) {
        _lastAction = "pinch";
        Pinch(AnyPoint(), static_cast<float>(random.Between(40, 400)), static_cast<float>(random.Between(40, 400)));
    } else if (roll < 81) {
        _lastAction = "scroll";
        Scroll(AnyPoint(), static_cast<float>(random.Between(-5, 5)));
    } else if (roll < 87) {
        _lastAction = "back";
        PressBack();
    } else if (roll < 90) {
        _lastAction = "typing";
        Type(AnyText(random));
        if (random.Chance(0.3f)) Press(random.Chance(0.5f) ? Key::Enter : Key::Backspace);
    } else if (roll < 93) {
        _lastAction = "clock jump";
        static constexpr std::array<std::chrono::seconds, 5> Jumps{1s, 30s, 10min, 3h, 48h};
        Skip(Jumps[random.Next() % Jumps.size()]);
    } else if (roll < 97) {
        _lastAction = "wait";
        Wait(std::chrono::milliseconds(random.Between(100, 4000)));
    } else if (roll < 99) {
        _lastAction = "dropped connection";
        server.Drop();
    } else {
        _lastAction = "server restart";
        server.Stop();
        Wait(std::chrono::milliseconds(random.Between(20, 1500)));
        server.Start();
    }
    Step(random.Between(1, 4));
}

void Monkey::Check() {
    if (Application::Current().IsQuitting()) AfterQuit();
    SignInAgainIfAsked();
    TrackBattle();
    CheckProblems();

    const std::string scene = ActiveScene();
    if (scene != _lastScene) ++_tally.ScenesEntered;
    _lastScene = scene;
    CompareBattle();
}

/// With a sane server every problem is a fault; with one that talks nonsense, errors are its due.
void Monkey::CheckProblems() {
    std::vector<std::string> problems = TakeProblems();
    // A screen that is still to be built says so; that is known, and no fault of what is there.
    _tally.MissingScreens += std::erase_if(
        problems, [](const std::string& problem) { return problem.find("This client has no ") != std::string::npos; });
    // A command that waited out a broken connection meets a battle that has moved on without it: the server refuses
    // it and the client takes the server's battle again.
    if (HasReconnectedInBattle()) {
        std::erase_if(problems, [](const std::string& problem) {
            return problem.starts_with("Server: Battle command ") && problem.ends_with("The battle is at another step");
        });
    }
    if (_run.TalksNonsense) {
        _tally.ProblemsAllowed += static_cast<long>(problems.size());
    } else if (!problems.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(problems, "\n")));
    }
}

void Monkey::TrackBattle() {
    // One battle may be shown by several scenes in a row, as the client comes back after a broken connection.
    if (ActiveScene() != client::GameController::SceneBattle) {
        _connectionsAtBattle = server.Handshakes.size();
        _isInBattle = false;
        return;
    }
    _isInBattle = true;
}

bool Monkey::HasReconnectedInBattle() const {
    return _isInBattle && server.Handshakes.size() != _connectionsAtBattle;
}

/// Once a battle is over, and before it is left, the client's battle is the server's.
void Monkey::CompareBattle() {
    if (_run.TalksNonsense || ActiveScene() != client::GameController::SceneBattle) return;
    auto* level = World::Current().ActiveScene()->Root().GetInChildren<client::BattleLevelManager>();
    if (!level || !level->Simulation() || level->State() != EVCommon::BattleState::Ended || _compared == level) return;

    _compared = level;
    // A command sent into a connection that broke never reached the server; the client learns the server's battle
    // when it comes back, which the resilience tests show.
    if (HasReconnectedInBattle() || !Resolve<client::NetworkManager>().IsConnected()) return;
    Settle();
    const auto& encounter = server.Profile().CurrentEncounter;
    if (!encounter || !encounter->CombatStateSnapshot) return;
    const std::string ours = protocol::ToJson(level->Simulation()->ToSnapshot());
    const std::string theirs = protocol::ToJson(*encounter->CombatStateSnapshot);
    if (ours != theirs) throw std::runtime_error("The battle is out of sync:\n" + ours + "\nagainst\n" + theirs);
    ++_tally.BattlesCompared;
}

/// The player starts the game again.
void Monkey::AfterQuit() {
    Launch();
    StepUntil([&] { return ActiveScene() != client::GameController::SceneLoading || IsShown("RegisterButton"); }, 120s);
    SignInAgainIfAsked();
}

/// A server that talks nonsense may say that the player's token is no good; the player then signs in again.
void Monkey::SignInAgainIfAsked() {
    if (ActiveScene() != client::GameController::SceneLoading || !IsShown("RegisterButton")) return;
    if (!_run.TalksNonsense) throw std::runtime_error("The player has been signed out");
    ++_tally.SignIns;
    StoreToken(server.Token());
    AfterQuit();
}

/// The scene is in place: no loader covers it and its driver has set it up.
bool Monkey::IsSettled() const {
    const World& world = World::Current();
    if (!world.ActiveScene() || world.PersistentScene().Root().GetInChildren<client::SceneLoader>()) return false;
    auto* driver = world.ActiveScene()->Root().GetInChildren<client::LevelManagerBase>();
    return !driver || driver->EnsureInitialized().IsDone();
}

bool Monkey::IsHomeOnTheLand() const {
    return ActiveScene() == client::GameController::SceneLand && IsSettled() &&
           Resolve<client::UIManagerBase>().ModalStack().empty();
}

void Monkey::ReturnToLand() {
    // In a world that talks nonsense, home is what the server says once the connection is new.
    if (_run.TalksNonsense) server.Drop();

    constexpr int Steps = 80;
    for (int step = 0; step < Steps; ++step) {
        Wait(500ms);
        if (Application::Current().IsQuitting()) AfterQuit();
        SignInAgainIfAsked();
        if (IsHomeOnTheLand()) {
            ++_tally.Returns;
            return;
        }
        // A player waits while a scene loads.
        if (!IsSettled() || ActiveScene() == client::GameController::SceneLoading) continue;
        // On the land the back key closes what is open; elsewhere the way home is a button, a question and its yes,
        // once a tap beside an open list has closed it.
        const bool tapped =
            ActiveScene() != client::GameController::SceneLand &&
            (TapBesideAnOpenList() ||
             TapFirstOf({"LeaveButton", "HomeButton", "LandButton", "SurrenderButton", "OkButton", "NextButton",
                         "ButtonOk", "ButtonOK", "SuccessButton", "CloseButton", "ButtonCancel", "CancelButton"}));
        if (!tapped) PressBack();
    }
    throw std::runtime_error(
        fmt::format("The player cannot get back to the land in {} steps; in {}{}, on the screen: {}", Steps,
                    ActiveScene(), WhatIsInTheWay(), fmt::join(ShownTexts(), " | ")));
}

std::string Monkey::WhatIsInTheWay() const {
    if (!IsSettled()) {
        const bool isCovered = World::Current().PersistentScene().Root().GetInChildren<client::SceneLoader>();
        return isCovered ? " under the loader" : " still setting up";
    }
    if (ActiveScene() != client::GameController::SceneLand) {
        std::string ways;
        for (const char* name : {"CloseButton", "HomeButton", "LandButton", "OkButton", "CancelButton"}) {
            for (Object* object : FindAll(name))
                ways += fmt::format(" {}{}{}", object->Path(), TakesTaps(*object) ? "" : " (takes no taps)",
                                    FindPointOn(*object, 2) ? "" : " (out of reach)");
        }
        return ways.empty() ? "" : ", with" + ways;
    }
    std::string names;
    for (const auto& panel : Resolve<client::UIManagerBase>().ModalStack())
        names += panel ? " " + panel->Path() + (panel->IsActiveInHierarchy() ? "" : " (hidden)") : " (gone)";
    const Object* selected = EventSystem::Current().Selected();
    names += selected ? ", with " + selected->Path() + " selected" : ", with nothing selected";
    return names;
}

bool Monkey::TapBesideAnOpenList() {
    // The list's first part takes the taps around it.
    const Object* list = Find("DropdownList");
    if (!list || list->Children().empty()) return false;
    const auto point = FindPointOn(*list->Children().front(), 2);
    if (point) TapAt(*point);
    return point.has_value();
}

bool Monkey::TapFirstOf(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        for (Object* object : FindAll(name)) {
            if (!TakesTaps(*object)) continue;
            if (const auto point = FindPointOn(*object, 2)) {
                TapAt(*point);
                return true;
            }
        }
    }
    return false;
}

void Monkey::TapSomething() {
    if (const auto point = PointOnSomethingTappable(6)) {
        ++_tally.Taps;
        TapAt(*point);
    }
}

std::optional<Vec2> Monkey::PointOnSomethingTappable(int tries) {
    const std::vector<Object*> candidates = Tappable();
    if (candidates.empty()) return std::nullopt;
    for (int i = 0; i < tries; ++i) {
        if (const auto point = FindPointOn(*candidates[_random->Next() % candidates.size()], 1)) return point;
    }
    return std::nullopt;
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Graphics::Current().ScreenSize();
    return {_random->Fraction() * size.x, _random->Fraction() * size.y};
}

void Monkey::Fail(const std::string& what) const {
    throw std::runtime_error(fmt::format("MONKEY_SEED={} MONKEY_ACTIONS={}{}: at action {} ({}) in {}: {}", _run.Seed,
                                         _action, _run.TalksNonsense ? " (nonsense)" : "", _action, _lastAction,
                                         _lastScene, what));
}

} // namespace journey
