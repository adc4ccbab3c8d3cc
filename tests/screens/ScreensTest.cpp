#include "tests/screens/ScreensTest.h"

#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace client {

void ScreensTest::Start() {
    SignIn();

    // Until the land's own UI manager is there, the screens stand on a plain modal stack.
    Scene& land = *World::Current().ActiveScene();
    if (!land.GetContainer().TryResolve<UIManagerBase>()) {
        land.GetContainer().BindInstance(land.CreateObject("UIManager").Add<UIManagerBase>());
    }
    Step();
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
