/*
 * Signs the client in, brings it into a battle, and checks and pictures its screens. Start and
 * StartBattle prepare the server's player before SignIn; from then on the client is driven by taps
 * and steps. SavePictures leaves the selected locale and a 1920 by 1080 screen behind, so that a
 * test can go on afterwards.
 */
#include "tests/screens/ScreensTest.h"

#include "client/core/state/GameController.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/level/LandLevelManager.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Box.h"
#include "rules/player/Player.h"

#include <fmt/format.h>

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
    // The fresh id is how the encounter is found again on the land once the client has signed in.
    const Guid thieves = Guid::NewGuid();
    server.EditProfile([&](Player& profile) {
        profile.Land->encounters.push_back({.id = thieves, .type = "e_thieves", .pos = {5, 5}});
    });
    SignIn();
    // By a tap on the thieves on the land, and one on the start button of their pop-up.
    LandLevelManager& land = Resolve<LandLevelManager>();
    // The encounter may not stand on the land right after the sign-in, and the next line
    // dereferences what is found.
    StepUntil([&] { return land.Encounters.Find(thieves) != nullptr; });
    const Object& standing = (*land.Encounters.Find(thieves))->GetObject();
    DragToMiddle(land.GetObject(), standing.Position());
    Tap(standing);
    Tap("StartButton");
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

// Takes the names from top to bottom and needs at least one. Heights grow upwards, so a gap is the
// lower edge of one object less the upper edge of the next: 500 - 450 = 50. Overlaps come out
// negative and pass, and the distance from the window's top to the first object is not checked.
void ScreensTest::ExpectNoBareParchment(std::string_view screen, const std::vector<std::string_view>& column) const {
    // The frame's own rim and padding, or a few gaps, in units of the layout.
    constexpr float Most = 120;

    const auto rect = [&](std::string_view name) {
        return Get(fmt::format("{}/{}", screen, name)).Require<ui::Box>().ScreenRect();
    };
    float above = 0;
    for (std::size_t i = 0; i < column.size(); ++i) {
        // The limit is scaled from layout units to the screen's: at a scale of 0.5 it is 60.
        if (i > 0) EXPECT_LE(above - rect(column[i]).Max.y, Most * ui::ScreenCanvas::Scale()) << "above " << column[i];
        above = rect(column[i]).Min.y;
    }
    EXPECT_LE(above - rect("Window").Min.y, Most * ui::ScreenCanvas::Scale()) << "below " << column.back();
}

void ScreensTest::SavePictures(const std::string& name) {
    Localization& localization = Localization::Current();
    // Held as a string of its own, as the loop changes the selection.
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
