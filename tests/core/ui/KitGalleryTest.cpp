/*
 * Builds two windows, a HUD, two questions, the login screen and the loading screen, and inspects
 * each at three pairs of screen size and language. The tests declare empty handles, pass them into
 * the kit's element descriptions, and use them only after Show has built the objects. Sample data
 * set through the handles then puts controls into their unusual states. Inspect does the layout
 * checks and saves the pictures, and it leaves the screen in its last size and language for
 * whatever follows.
 */
#include "client/core/loading/SceneLoader.h"
#include "client/core/login/LoginTemplate.h"
#include "engine/drawing/Graphics.h"
#include "engine/scene/World.h"
#include "tests/core/ui/ScreenTest.h"

#include <fmt/format.h>

namespace client {
namespace {

using namespace std::chrono_literals;
using kit::Words;

class KitGalleryTest : public ScreenTest {
protected:
    /// On each shape of screen: no text is cut short, and every control is on the screen and large enough to tap.
    void Inspect(const std::string& name) {
        // Size and language change together, so there are three passes and not six. The widths
        // must differ, because the width alone tells the pictures of one screen apart, as in
        // "kit-lists-1024".
        const std::pair<Vec2, const char*> screens[] = {{{1280, 720}, "en"}, {{1024, 768}, "ru"}, {{2400, 1080}, "en"}};
        for (const auto& [size, locale] : screens) {
            SCOPED_TRACE(fmt::format("{} at {}", name, size.x));
            SetScreenSize(size);
            SelectLocale(locale);
            // The check and the picture come after this wait, so that they see frames drawn with
            // the new size and language.
            Wait(200ms);
            ExpectFitsScreen(*canvas, kit::TouchSize);
            SavePicture(fmt::format("kit-{}-{}", name, size.x));
        }
    }

    // Adds a setup step that gives values to sections 0 and 1, so the bar needs two sections. The
    // numbers are captured by value because the step may run when the element is built, after this
    // call has returned.
    static ui::Element Filled(const ui::Element& bar, float first, float second) {
        return bar.With<SectionSlider>([=](SectionSlider& slider) {
            slider.Set(0, first);
            slider.Set(1, second);
        });
    }
};

struct Cards : ui::IItemSource {
    // Costs grow by 450 a row: row 0 costs 450, row 1 costs 900 and row 2 costs 1350, which is
    // more than the 999 gold of the test's player. Row 1 is selected and row 2 is disabled. Both
    // toggle states are written for every index, so a row object that gets reused would keep
    // nothing from its former index.
    void FillRow(Object& row, int index) override {
        row.GetInChildren<ResourceCostComponent>()->Set("gold", 450 * (index + 1));
        row.Require<ui::Toggle>().SetIsOn(index == 1);
        row.Require<ui::Toggle>().SetInteractable(index != 2);
    }
};

TEST_F(KitGalleryTest, Controls) {
    Handle<ui::Button> disabled;
    Handle<ui::Text> price;
    Handle<ui::Toggle> music;
    Handle<ui::Slider> slider;
    Handle<ui::Dropdown> dropdown;
    Handle<ui::TextField> field;
    Handle<TimerSlider> timer;
    Handle<Advantage> advantage;

    // The two columns and the button row are only descriptions until Show builds the window that
    // contains them.
    const ui::Element left = ui::Column({
        kit::Heading(kit::ClientText("resource.special")),
        kit::Body("ui.spend_specials.resources"),
        kit::Caption("ui.exit.desc"),
        kit::Divider(),
        kit::Stat("ui.resource.storage", Words::Plain("4 000")),
        kit::AdvantageRow(advantage),
        kit::TimerBar(timer),
        Filled(kit::SectionBar({}, {kit::colors::Teal, kit::colors::Green}), 0.4f, 0.7f)
            .Holding({kit::BarLabel(Words::Plain("40/100"))}),
    });
    const ui::Element right = ui::Column({
        kit::TextField(field, "ui.exit.title").Named("Field"),
        kit::TextArea({}, "ui.exit.desc").Flex(),
        ui::Row({kit::Switch(music), kit::Switch({}), kit::Slider(slider).Flex()}),
        ui::Row({kit::Dropdown(dropdown).Flex(), kit::IconButton({}, kit::glyphs::Info),
                 kit::IconButton({}, kit::glyphs::Tick, kit::Tone::Primary), kit::IconButton({}, kit::glyphs::Copy)}),
    });
    const ui::Element buttons = kit::ButtonRow({
        kit::PrimaryButton(disabled, "ui.common.ok"),
        kit::DangerButton({}, "ui.exit.leave"),
        kit::PremiumButton({}, "ui.spend_specials.pay", price),
        kit::PrimaryButton({}, "ui.exit.continue"),
    });
    Show(kit::Window("ui.workers_limit.title",
                     ui::Column({ui::Row({left.Flex(), right.Flex()}).Gap(kit::WideGap).Flex(), buttons}),
                     kit::WindowSize::Large));

    // The handles can be used from here on, because Show has built the controls they refer to.
    disabled->SetInteractable(false);
    price->SetNumber(120);
    music->SetIsOn(true);
    slider->SetValue(0.6f);
    dropdown->SetOptions({{"English"}, {"Русский"}});
    // Runs from one hour before the server's time to 3725 s after it. That leaves 1 h 2 min 5 s of
    // 7325 s, so the bar is about 49% through.
    timer->Load(MakeRef<UpgradeConfig>({game->CurrentServerTime() - 1h, game->CurrentServerTime() + 3725s}));
    advantage->Icon->SetSprite(Assets::Current().Load<Sprite>("Sprites/Resource/r_wood"));
    advantage->LabelLocalized->SetReferenceKey("ui.resource.per_hour");
    advantage->LoadProgressBar(0, 100, {30, 60});
    Tap("Field");
    // The byte 0xff never occurs in valid UTF-8, so the field also has to cope with broken input.
    Type("Lantern Company \xff");
    Inspect("controls");

    // Comes after Inspect, so that the open list covers nothing in the earlier pictures. The
    // screen is still 2400 by 1080 and in English.
    Tap("Dropdown");
    SavePicture("kit-dropdown");
}

TEST_F(KitGalleryTest, Lists) {
    Handle<ui::ScrollList> cards;
    Handle<ui::ScrollList> empty;
    Handle<UnitIcon> unit;
    Handle<Resource> resource;

    // One description serves as the template of both lists: as it is for the empty one, and with a
    // fixed width for the filled one.
    const ui::Element card = kit::Selectable({}, kit::Card(ui::Column({
                                                     kit::Heading(kit::ClientText("resource.wood")).TextAt(ui::Center),
                                                     kit::Socket(ui::Picture("Sprites/Icon/build")).Flex(),
                                                     kit::Cost({}).Centered(),
                                                 })))
                                 .Holding({kit::OnCorner(kit::Medal(Words::Plain("2")))});
    const ui::Element side = ui::Column({
        kit::Shelf().Holding({ui::Embed(unit, kit::UnitIconTemplate), ui::Embed(resource, kit::ResourceTemplate)}),
        kit::ListRow({kit::Body("ui.exit.title").Flex(), kit::Icon(kit::glyphs::Lock)}),
        kit::List(empty, ui::TemplateOf(card), {.WhenEmpty = "ui.exit.desc"}).Flex(),
    });
    const ui::Element page = ui::Row({
        kit::List(cards, ui::TemplateOf(card.Width(kit::WideCard)), {.Direction = ui::Horizontal, .Lanes = 2}).Flex(),
        side.Width(kit::SideColumn),
    });
    Show(kit::Window(
        "ui.battle.confirm.auto.title",
        kit::Tabs({}, {{"A", "ui.resource.storage", page}, {"B", "ui.common.no", {}}, {"C", "ui.common.ok", {}}}),
        kit::WindowSize::Large));

    // Twenty cards in two lanes make ten columns.
    cards->Refill(std::make_shared<Cards>(), 20);
    // Takes whichever unit comes first in the configuration, which therefore must hold at least
    // one.
    unit->Set(game->ConfigProvider().UnitPrototypes().begin()->first, 12);
    resource->Set("iron", 12'500);
    Inspect("lists");
}

TEST_F(KitGalleryTest, Hud) {
    Handle<BadgeCounter> badge;
    Show(kit::Hud({
        ui::Row({kit::ResourceCounter("gold"), kit::ResourceCounter("wood"), kit::ResourceCounter("special")})
            .At(ui::TopRight),
        kit::HudButton({}, "Sprites/Icon/settings").At(ui::TopLeft),
        kit::Plate(kit::OverWorld("ui.exit.title")).At(ui::Left),
        kit::Board(ui::Column({kit::Title("ui.battle.confirm.auto.title"), kit::OverWorld("ui.exit.desc")}))
            .At(ui::Center),
        kit::Note(kit::Body("ui.exit.desc")).MaxWidth(kit::SideColumn).At(ui::BottomLeft),
        ui::Row({kit::HudButton({}, "Sprites/Icon/army", "ui.resource.storage"),
                 kit::HudButton({}, "Sprites/Icon/build", "ui.exit.continue").Holding({kit::Badge(badge)})})
            .At(ui::BottomRight),
    }));
    badge->UpdateValue(3);
    Tap("Counter_gold");
    Inspect("hud");
    // Checks how many batches the HUD needs in one frame, at the last size that Inspect has set.
    EXPECT_LE(Graphics::Current().BuildFrame().Batches().size(), 6);
}

TEST_F(KitGalleryTest, Questions) {
    const Task<bool> workers = ShowNotEnoughWorkersModal(*uiManager, 2);
    Inspect("question");
    // Without this the first question would still be open in the pictures of the second.
    uiManager->CloseAllModals();

    const auto premium = OpenSpendSpecialsConfirmInterfaceAsync(*uiManager, {{"gold", 12'000}, {"wood", 85}}, 140);
    Inspect("premium");
}

TEST_F(KitGalleryTest, LoginAndLoading) {
    Show(ui::Embed<LoginInterface>({}, LoginTemplate));
    Inspect("login");

    auto loading = game->SceneLoader().CreateOperation("ui.loading.wait");
    // A partial value, so that the pictures show the bar between empty and full.
    loading.Report(0.6f);
    Inspect("loading");
    // The loading screen sits on an overlay canvas of its own and must keep taps from the login
    // form, which is still there. A tap that can't reach its target throws.
    EXPECT_THROW(Tap("RegisterButton"), std::runtime_error);
}

} // namespace
} // namespace client
