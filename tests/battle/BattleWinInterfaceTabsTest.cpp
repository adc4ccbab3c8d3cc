/*
 * Builds a strip of three overlapping tabs with their pages and checks which sprite each tab
 * shows, which one lies on top and which one a tap activates. The group holds one set of looks for
 * the active tab and one for the inactive ones, each split into left, default and right. The test
 * reads the sprites once after the first step and again after tapping the middle tab.
 */
#include "client/battle/ui/BattleWinInterfaceTabs.h"

#include "client/core/kit/Kit.h"
#include "client/core/kit/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Box.h"
#include "tests/support/HarnessTest.h"

namespace client {
namespace {

using namespace testing;

class BattleWinInterfaceTabsTest : public support::HarnessTest {
protected:
    // Gives null when the tab has no child named Background, so an expectation on its sprite fails
    // without a crash.
    const Sprite* SpriteOf(std::string_view tab) const {
        const Object* background = Get(tab).Find("Background");
        return background ? background->Require<ui::Image>().GetSprite() : nullptr;
    }

    static const Sprite* Load(const char* key) { return Assets::Current().Load<Sprite>(key); }
};

TEST_F(BattleWinInterfaceTabsTest, OfThreeTabsTheMiddleTakesTheDefaultLookAndIsDrawnOverItsNeighbours) {
    Object& canvas = World::Current().PersistentScene().CreateObject("Canvas");
    canvas.Add<ui::ScreenCanvas>();
    Handle<BattleWinInterfaceTabs> group;
    // Names the sprites by position, so that the two sets below differ only in their arguments.
    const auto looks = [](const char* left, const char* middle, const char* right) {
        return TabOptions{
            .Left = {.Background = left}, .Default = {.Background = middle}, .Right = {.Background = right}};
    };
    const ui::Element strip = ui::Embed<BattleWinInterfaceTabs>(group, [&](BattleWinInterfaceTabs& made) {
        made.ActiveTabOptions = looks(kit::sprites::TabOnLeft, kit::sprites::TabOn, kit::sprites::TabOnRight);
        made.InactiveTabOptions = looks(kit::sprites::TabOffLeft, kit::sprites::TabOff, kit::sprites::TabOffRight);
        // Each tab overlaps the next by a quarter of its width.
        const auto tab = [&made](float from, const char* name) {
            const auto look = [](BattleWinInterfaceTab& own) {
                return ui::Stack({ui::Element()
                                      .Background(kit::sprites::TabOff)
                                      .Anchors()
                                      .Bind(own.References.Background)
                                      .Named("Background")});
            };
            // Each tab is 0.4 of the strip wide and starts 0.3 after the one before: they span 0
            // to 0.4, 0.3 to 0.7 and 0.6 to 1.
            return ui::Embed<BattleWinInterfaceTab>(made.Tabs, look).Anchors({{from, 0}, {from + 0.4f, 1}}).Named(name);
        };
        return ui::Column({
            ui::Row({kit::IconButton(made.PrevButton, kit::glyphs::Left),
                     kit::IconButton(made.NextButton, kit::glyphs::Right)}),
            ui::Stack({tab(0, "First"), tab(0.3f, "Middle"), tab(0.6f, "Last")}).Size(1200, 120).Named("Strip"),
            ui::Stack({ui::Element().Bind(made.Pages), ui::Element().Bind(made.Pages), ui::Element().Bind(made.Pages)}),
        });
    });
    strip.Build(canvas);
    Step();

    // Without any tap, the first tab is the active one.
    EXPECT_EQ(SpriteOf("First"), Load(kit::sprites::TabOnLeft));
    EXPECT_EQ(SpriteOf("Middle"), Load(kit::sprites::TabOff));
    EXPECT_EQ(SpriteOf("Last"), Load(kit::sprites::TabOffRight));
    // Index 2 is the last of three siblings, which is drawn over the others, although the middle
    // tab was built second.
    EXPECT_EQ(Get("Middle").SiblingIndex(), 2u);

    // Where the middle tab overlaps the last, it is the middle one that is drawn and tapped.
    const Rect area = Get("Strip").Require<ui::Box>().ScreenRect();
    // 0.65 lies in the stretch from 0.6 to 0.7 that the middle and last tabs share, so the tap
    // also tells which of them is on top.
    TapAt({area.Min.x + area.Size().x * 0.65f, area.Center().y});
    EXPECT_EQ(group->ActiveTab.Get(), &Get("Middle").Require<BattleWinInterfaceTab>());
    // The tab that was active must fall back to its inactive look, still the one for the left end.
    EXPECT_EQ(SpriteOf("First"), Load(kit::sprites::TabOffLeft));
    EXPECT_EQ(SpriteOf("Middle"), Load(kit::sprites::TabOn));
    EXPECT_EQ(Get("Middle").SiblingIndex(), 2u);
}

} // namespace
} // namespace client
