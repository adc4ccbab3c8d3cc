#include "tests/screens/ScreensTest.h"

#include "client/core/state/GameController.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "rules/player/Player.h"

namespace client {

void ScreensTest::Start(bool withQuests) {
    if (!withQuests) server.SkipAllQuests();
    SignIn();

    // Until the land's own UI manager is there, the screens stand on a plain modal stack.
    Scene& land = *World::Current().ActiveScene();
    if (!land.GetContainer().TryResolve<UIManagerBase>()) {
        land.GetContainer().BindInstance(land.CreateObject("UIManager").Add<UIManagerBase>());
    }
    Step();
}

void ScreensTest::StartBattle() {
    server.SkipAllQuests();
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 2, .TrainedCount = 2});
    const Guid thieves = Guid::NewGuid();
    server.EditProfile([&](Player& profile) {
        profile.Land->encounters.push_back({.id = thieves, .type = "e_thieves", .pos = {5, 5}});
    });
    SignIn();
    Game().LoadEncounterScene(thieves);
    WaitForScene("BattleScene");
    Tap("PrebattleUnitItem");
    Step();
    Tap("StartBattleButton");
    StepUntil([&] { return IsShown("FinishTurnButton"); }, std::chrono::seconds(120));
}

void ScreensTest::Answer() {
    Settle();
    Step(2);
}

void ScreensTest::SavePictures(const std::string& name) {
    Localization& localization = Localization::Current();
    const std::string selected = localization.SelectedLocale().Code;
    for (const auto& locale : localization.Locales()) {
        localization.SelectLocale(locale.Code);
        for (const auto& [shape, size] : {std::pair{"4x3", engine::Vec2(1440, 1080)}, {"20x9", {2400, 1080}}}) {
            SetScreenSize(size);
            Step();
            SavePicture(name + "-" + locale.Code + "-" + shape);
        }
    }
    localization.SelectLocale(selected);
    SetScreenSize({1920, 1080});
    Step();
}

} // namespace client
