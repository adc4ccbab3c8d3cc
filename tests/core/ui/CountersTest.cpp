/*
 * Shows single counters, bars and icons and checks their texts, sizes and visibility as the game's
 * state changes. The widgets learn of a change through the game's events, so a test alters the
 * player first and raises the matching event afterwards. Widgets built from a handle fill it when
 * shown, and the test then calls them through it. Where a new size or value is only drawn with the
 * next frame, a Step precedes the check.
 */
#include "client/core/services/QuestManager.h"
#include "engine/drawing/Sprite.h"
#include "tests/core/ui/ScreenTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;

class CountersTest : public ScreenTest {
protected:
    // The amount is stored before the event is raised, so a listener that reads the player instead
    // of the argument sees the same table.
    void SetGold(int amount) {
        game->Player()->resources["gold"] = amount;
        game->ResourcesChanged.Raise(game->Player()->resources);
    }

    // The width of a section as a share of the whole bar, which keeps the expected values
    // independent of the bar's size.
    static float ShareOf(const SectionSlider& bar, std::size_t section) {
        return bar.Sections[section]->Size().x / bar.FillRect()->Size().x;
    }
};

TEST_F(CountersTest, BadgesFollowTheArmyAndTheQuestsAndHideAtZero) {
    Show(ui::Stack({kit::DeadUnitsBadge(), kit::QuestsBadge()}));
    EXPECT_FALSE(IsShown("BadgeCounter"));

    game->Player()->army["a"].DeadCount = 3;
    game->Player()->army["b"].DeadCount = 2;
    game->ArmyChanged.Raise();
    // The badge adds up the dead of all unit types: 3 + 2.
    EXPECT_EQ(TextOf("ArmyCounter"), "5");

    GetContainer().Resolve<QuestManager>().Load(MakeRef<Player>({.Quests = {QuestStatus()}}));
    EXPECT_EQ(TextOf("QuestCounter"), "1");
}

TEST_F(CountersTest, AResourceCounterFillsUpAndCatchesUpWhenShownAgain) {
    Object& object = Show(kit::ResourceCounter("gold"));
    const auto& counter = object.Require<PlayerResourceComponent>();
    SetGold(1000);
    EXPECT_EQ(TextOf(object), "1 000");
    // The storage limit is 4000, as the panel in the next test shows, so 1000 fills a quarter.
    EXPECT_EQ(counter.Fill->FillAmount, 0.25f);

    object.SetActive(false);
    SetGold(6000);
    // A hidden counter does not follow the event and keeps its old text.
    EXPECT_EQ(counter.Count->GetText(), "1 000");
    object.SetActive(true);
    // Becoming active must fetch the current amount without a new event. 6000 of 4000 would be 1.5
    // and is clamped to 1.
    EXPECT_EQ(counter.Fill->FillAmount, 1);

    // These limits have no entry for gold, and a missing limit must give an empty bar and not a
    // full one.
    game->ResourceLimitsChanged.Raise({{"wood", 5}});
    EXPECT_EQ(counter.Fill->FillAmount, 0);
}

TEST_F(CountersTest, ATapOnACounterShowsItsPanelUntilATapElsewhere) {
    Show(ui::Row({kit::ResourceCounter("gold"), kit::ResourceCounter("special")}).Centered());

    Tap("Counter_gold");
    EXPECT_EQ(TextOf("InfoPanel"), "Gold Per hour 0 Storage 4000");
    Tap("Counter_special");
    EXPECT_EQ(TextOf("InfoPanel"), "Amber Per hour 0");
    TapAt({5, 5});
    EXPECT_FALSE(IsShown("InfoPanel"));

    // Hidden and shown again while it is selected, as the HUD is around a move: within a frame it stays selected
    // with its panel; hidden for longer, it is let go, and a tap opens it again.
    Tap("Counter_gold");
    Object& gold = Get("Counter_gold");
    gold.SetActive(false);
    gold.SetActive(true);
    Step();
    EXPECT_EQ(TextOf("InfoPanel"), "Gold Per hour 0 Storage 4000");
    gold.SetActive(false);
    // This step, taken while the counter is hidden, is the only difference from the case above and
    // is what ends the selection.
    Step();
    gold.SetActive(true);
    Step();
    EXPECT_FALSE(IsShown("InfoPanel"));
    Tap("Counter_gold");
    EXPECT_TRUE(IsShown("InfoPanel"));
    TapAt({5, 5});
    EXPECT_FALSE(IsShown("InfoPanel"));
}

TEST_F(CountersTest, ACostIsMarkedWhenThePlayerCannotPayIt) {
    Handle<ResourceCostComponent> cost;
    Handle<ResourceCostComponent> time;
    Show(ui::Row({kit::Cost(cost), kit::TimeCost(time)}));

    // The player can pay 999 gold but not 1000, so the cases stand on both sides of the exact
    // amount. There is no iron at all.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"gold", 1000, "1 000 !"}, {"gold", 999, "999"}, {"iron", 1, "1 !"}};
    for (const auto& [resource, amount, shown] : cases) {
        cost->SetOrHide(resource, amount);
        EXPECT_EQ(TextOf(cost->GetObject()), shown);
        // Colour and marker must agree in every case, whether the cost can be paid or not.
        EXPECT_EQ(cost->Count->GetColor() == cost->ColorNotEnough, IsShown("NotAvailableMarker"));
    }

    cost->SetOrHide("gold", 0);
    time->SetOrHide("time", 3700);
    // A cost of zero hides its whole widget, so only the time is left: 3700 is 3600 + 60 + 40.
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("1h 1m 40s"));
}

TEST_F(CountersTest, AnUnknownUnitHasACountButNoPortrait) {
    Handle<UnitIcon> row;
    Show(ui::Embed(row, kit::UnitIconTemplate));
    row->Set(game->ConfigProvider().UnitPrototypes().begin()->first, 1);
    EXPECT_NE(row->Icon->GetSprite(), nullptr);

    row->Set("nobody", 1200);
    EXPECT_EQ(row->Icon->GetSprite(), nullptr);
    // The count of units is not grouped in threes, unlike the amounts of resources.
    EXPECT_EQ(TextOf("UnitIcon"), "1200");
}

TEST_F(CountersTest, SectionsAreClampedRoundedToEvenAndFollowTheBarsSize) {
    Handle<SectionSlider> bar;
    Object& object = Show(kit::SectionBar(bar).Width(500));
    bar->SetMaxValue(10);
    bar->SetWholeNumbers(true);
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4; -1 and 12 are clamped
    // to 0 and 10. Whatever is set in section 7, it reads as 0. The last case leaves 10 stored for
    // the checks below.
    for (const auto& [input, stored] : {std::pair{2.5f, 2.f}, {3.5f, 4.f}, {-1.f, 0.f}, {12.f, 10.f}}) {
        bar->Set(0, input);
        bar->Set(7, input);
        EXPECT_EQ((*bar)[0], stored);
        EXPECT_EQ((*bar)[7], 0);
    }
    // Switching whole numbers off redraws the bar and snaps nothing back.
    Step();
    // Spoils the drawn size by hand, so the full share below can only come from SetWholeNumbers
    // drawing the bar again.
    bar->Sections[0]->SetSize({0, 0});
    bar->SetWholeNumbers(false);
    EXPECT_EQ(ShareOf(*bar, 0), 1);
    EXPECT_EQ((*bar)[0], 10);

    object.Require<ui::Box>().SetSize({900, 40});
    // The stored 10 is never changed by a new maximum, only its drawing is: 10 of 40 is a quarter,
    // 10 of 5 is capped at the full bar, and a maximum of 0 draws nothing instead of dividing by
    // it.
    for (const auto& [max, share] : {std::pair{40.f, 0.25f}, {5.f, 1.f}, {0.f, 0.f}}) {
        bar->SetMaxValue(max);
        Step();
        EXPECT_EQ(ShareOf(*bar, 0), share);
        EXPECT_EQ((*bar)[0], 10);
    }
}

TEST_F(CountersTest, ATimerBarCountsDownToZero) {
    Handle<TimerSlider> bar;
    Show(kit::TimerBar(bar));
    const Timestamp now = game->CurrentServerTime();
    // The upgrade lasts 3600 seconds, of which 900 are over. The bar shows the time passed, the
    // text the 2700 seconds left, which are 45 minutes.
    bar->Load(MakeRef<UpgradeConfig>({now - 900s, now + 2700s}));
    EXPECT_EQ(bar->Slider->Value(), 900);
    EXPECT_EQ(TextOf("Time"), "45m");

    // Goes 900 seconds beyond the end, so both the bar and the text must stop at their limits.
    Skip(1h);
    EXPECT_EQ(bar->Slider->NormalizedValue(), 1);
    EXPECT_EQ(TextOf("Time"), "0s");

    bar->Load(nullptr);
    Step();
    EXPECT_EQ(bar->Slider->NormalizedValue(), 0);
}

TEST_F(CountersTest, AnAdvantageShowsEitherIconsOrItsBar) {
    Handle<Advantage> row;
    Show(kit::AdvantageRow(row));
    row->LoadIcons(std::vector<std::string>(4, "Sprites/Resource/r_gold"));
    // Two icons follow four. The row keeps its four children and hides the two it does not need,
    // and a sprite that cannot be found is replaced by the default one.
    row->LoadIcons({"Sprites/Resource/r_wood", "Sprites/none"});

    std::vector<std::string> shown;
    row->Units->ForEachInChildren<ui::Image>([&](const ui::Image& icon) { shown.push_back(icon.GetSprite()->Key); });
    EXPECT_THAT(shown, testing::ElementsAre("Sprites/Resource/r_wood", "Sprites/default"));
    EXPECT_EQ(row->Units->Children().size(), 4);
    EXPECT_FALSE(IsShown("SectionSlider"));

    row->LoadProgressBar(0, 100, {30, 60});
    Step();
    // Each section is measured from its own value against the maximum of 100, so the second is 0.6
    // wide and not the difference of 0.3.
    EXPECT_FLOAT_EQ(ShareOf(*row->Slider, 0), 0.3f);
    EXPECT_FLOAT_EQ(ShareOf(*row->Slider, 1), 0.6f);
    EXPECT_FALSE(IsShown("Units"));
}

} // namespace
} // namespace client
