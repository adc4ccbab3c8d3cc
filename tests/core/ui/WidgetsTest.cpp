/*
 * Exercises single widgets on a real screen: buttons, toggles, tabs, dropdowns, catalog images and
 * object pools. Most tests build one widget through a handle, drive it with taps or direct calls,
 * and compare what it shows with what is expected. Where the order of events matters,
 * subscriptions write into one shared list, so that a single comparison covers both order and
 * number.
 */
#include "client/core/widgets/ButtonInputButtonDifferentiated.h"
#include "client/core/widgets/ButtonTabs.h"
#include "client/core/widgets/EmptyGraphic.h"
#include "client/core/widgets/LocalizedDropdown.h"
#include "client/core/widgets/TabGroup.h"
#include "client/core/widgets/TemplateMemoryPool.h"
#include "client/core/widgets/TextComponentExtensions.h"
#include "client/core/widgets/ToggleButton.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/sound/Sound.h"
#include "tests/core/ui/ScreenTest.h"

namespace client {
namespace {

using kit::UiText;
using kit::Words;
using testing::ElementsAre;

class WidgetsTest : public ScreenTest {
protected:
    // Appends the text whenever the event is raised, whatever its arguments are. The text is
    // captured by value, since the subscription outlives this call.
    template <class... Args>
    void Note(const Event<Args...>& event, std::string text) {
        watches += event.Subscribe([this, text] { heard.push_back(text); });
    }

    std::vector<std::string> heard;
    // Declared after the list, so it is destroyed first and no callback can write into a list that
    // is gone.
    Subscriptions watches;
};

TEST_F(WidgetsTest, ButtonsClickAudiblyAndTellTheMouseButtonsApart) {
    Handle<ButtonInputButtonDifferentiated> button;
    Show(kit::Tappable<ButtonInputButtonDifferentiated>(button, ui::Element().Named("Card")));
    watches += Sound::Current().EventPosted.Subscribe([this](const std::string& name) { heard.push_back(name); });
    Note(button->Clicked, "left");
    Note(button->onRightClick, "right");
    Note(button->onMiddleClick, "middle");

    // The second round, with the button disabled, must add nothing. The four entries expected
    // below all come from the first.
    for (const bool isInteractable : {true, false}) {
        button->SetInteractable(isInteractable);
        for (const PointerButton which : {PointerButton::Left, PointerButton::Right, PointerButton::Middle}) {
            FingerDown({100, 100}, Pointer::MouseId(which));
            FingerUp({100, 100}, Pointer::MouseId(which));
        }
    }
    // The sound comes before the left click's own event, and the right and middle buttons make
    // none.
    EXPECT_THAT(heard, ElementsAre("ui_click", "left", "right", "middle"));
}

TEST_F(WidgetsTest, AToggleButtonTakesTheLookOfItsStateInTheSelectedLanguage) {
    Handle<ToggleButton> button;
    // Building calls this function to describe the look, and the bindings in it fill the
    // component's Toggle, Text and Image.
    Show(ui::Embed<ToggleButton>(button, [](ToggleButton& made) {
        made.ActiveParams = {.TextColor = kit::colors::Green, .Text = UiText("ui.common.yes")};
        made.DisabledParams = {.Text = UiText("ui.common.no")};
        return kit::Tappable<ui::Toggle>(made.Toggle, kit::TabFace(made.Text).Bind(made.Image));
    }));
    // A toggle starts switched off, so it takes the look of DisabledParams.
    EXPECT_EQ(TextOf("ToggleButton"), "No");

    Tap("ToggleButton");
    SelectLocale("ru");
    // The language changed after the tap, so the text has to be looked up again and not just set
    // on a change of state.
    EXPECT_EQ(TextOf("ToggleButton"), "Да");
    EXPECT_EQ(button->Text->GetColor(), kit::colors::Green);
}

TEST_F(WidgetsTest, ATabGroupHidesAllOtherPanelsFirstAndCyclesRound) {
    struct Group : TabGroup {
        // Records "-" for each panel that is deactivated and "+" for the one that is activated, in
        // order.
        std::string Trace;

        void OnTabActivated(Tab& tab) override { Trace += '+' + tab.Panel->Name; }
        void OnTabDeactivated(Tab& tab) override { Trace += '-' + tab.Panel->Name; }
    };

    Handle<Group> group;
    Show(ui::Embed<Group>(group, [](Group& made) {
        const auto tab = [&made](std::string name) {
            // Captures the name by value, because the look may be built after the outer lambda has
            // returned.
            const auto look = [name](Tab& own) { return ui::Stack({ui::Element().Named(name).Bind(own.Panel)}); };
            return ui::Embed<Tab>(made.Tabs, look).Flex().Named("Tab" + name);
        };
        return ui::Row({tab("A"), tab("B"), tab("C")});
    }));
    // The group selects its first tab by itself. The exchange also empties the trace for the next
    // part.
    EXPECT_EQ(std::exchange(group->Trace, {}), "-B-C+A");

    Tap("TabA");
    Tap("TabC");
    group->CycleForward();
    group->CycleBackward();
    // Tapping the active tab A adds nothing. TabC gives "-A-B+C", stepping forward wraps to A with
    // "-B-C+A", and stepping backward wraps to C with "-A-B+C". Panels that were already hidden
    // are deactivated again each time.
    EXPECT_EQ(group->Trace, "-A-B+C-B-C+A-A-B+C");
    EXPECT_TRUE(IsShown("C") && !IsShown("A"));
}

TEST_F(WidgetsTest, ButtonTabsShowOnePageAndGoBackToTheFirstWhenHidden) {
    Handle<ButtonTabs> tabs;
    const auto page = [](const std::string& name) {
        return kit::TabPage{"Tab" + name, Words::Plain(""), kit::Body(Words::Plain(name))};
    };
    Object& strip = Show(kit::Tabs(tabs, {page("0"), page("1"), page("2")}));

    // Each step starts from the page that the one before has left, so their order matters. An
    // index of -1 changes nothing, while 5 goes to the last page, 2. Stepping wraps at both ends,
    // and hiding the strip brings back page 0.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { Tap("Tab1"); }, "1"},
        {[&] { tabs->CycleTo(-1); }, "1"},
        {[&] { tabs->CycleTo(5); }, "2"},
        {[&] { tabs->CyclePanelForwards(); }, "0"},
        {[&] { tabs->CyclePanelBackwards(); }, "2"},
        {[&] { strip.SetActive(false), strip.SetActive(true); }, "0"},
    };
    for (const auto& [step, shown] : steps) {
        step();
        EXPECT_EQ(TextOf(strip), shown);
        // The tab of the page on show can't be pressed, and the other two can. The name is a
        // std::string, so this compares characters and not pointers.
        for (const std::string name : {"0", "1", "2"}) EXPECT_EQ(IsInteractable("Tab" + name), name != shown);
    }

    tabs->debugMode = true;
    tabs->CycleTo(9);
    EXPECT_THAT(LogLines, testing::Contains("Cannot cycle to panel 9. Available range: 0 - 2."));
}

TEST_F(WidgetsTest, ACatalogImageShowsOnlyItsLatestLoadAndNothingAfterAFailure) {
    Handle<CatalogImage> loader;
    const auto& image = Show(kit::CatalogIcon(loader)).Require<ui::Image>();

    loader->LoadImage("SkillType[Flame]");
    // The image stays off while its sprite is loading, so that it doesn't show an empty or
    // outdated picture.
    EXPECT_FALSE(image.IsEnabled());
    // Overtakes the load of Flame, which is still running. After the two steps Flame must not have
    // replaced Stab.
    loader->LoadImageSync("SkillType[Stab]");
    Step(2);
    EXPECT_THAT(image.GetSprite()->Key, testing::HasSubstr("Stab"));
    EXPECT_TRUE(image.IsEnabled());

    loader->LoadImage("Skill/none");
    Step(2);
    const Task<> failing = loader->LoadImageAsync("Skill/none");
    Step(2);
    EXPECT_ANY_THROW(failing.Result());
    EXPECT_FALSE(image.IsEnabled());
    // Both loads failed, but only one problem is reported. The awaited one hands its failure to
    // the caller through the task.
    EXPECT_THAT(TakeProblems(), ElementsAre("Missing asset: Skill/none"));

    loader->LoadImage("SkillType[Flame]");
    // Destroys the loader in the middle of a load. The steps after it let the load finish, which
    // must not touch the destroyed object.
    loader->GetObject().DestroyImmediately();
    Step(2);
}

TEST_F(WidgetsTest, ADropdownClicksForAChoiceAndItsOptionsAndCaptionFollowTheLanguage) {
    Handle<LocalizedDropdown> dropdown;
    // Built hidden, so that the options are there before the component is first activated.
    Object& object = Show(kit::Dropdown({}).Add<LocalizedDropdown>(dropdown).Hidden());
    dropdown->SetOptions({{.Text = UiText("ui.common.yes")}, {.Text = UiText("ui.common.no")}});
    object.SetActive(true);

    watches += Sound::Current().EventPosted.Subscribe([this](const std::string& name) { heard.push_back(name); });
    Tap("Dropdown");
    EXPECT_THAT(heard, testing::IsEmpty()) << "opening the list is no click";
    Tap("Option1");
    EXPECT_THAT(heard, ElementsAre("ui_click"));
    SelectLocale("ru");
    EXPECT_EQ(TextOf("Dropdown"), "Нет");
    // The options themselves are translated again, not only the caption, which shows the chosen
    // one.
    EXPECT_EQ(dropdown->Dropdown().Options()[0].Text, "Да");

    // Without options the caption is empty, and a change of language must not bring back an old
    // text.
    dropdown->SetOptions({});
    SelectLocale("en");
    EXPECT_EQ(TextOf("Dropdown"), "");
}

TEST_F(WidgetsTest, AnEmptyGraphicTakesTouches) {
    Show(ui::Stack({kit::PrimaryButton({}, "ui.common.ok").Named("Ok"), ui::Element().Add<EmptyGraphic>()}));
    // The graphic comes later in the stack and so lies above the button, where it catches the tap
    // although it draws nothing.
    EXPECT_THROW(Tap("Ok"), std::runtime_error);
}

TEST_F(WidgetsTest, TheCategoryButtonStepsThroughItsTabs) {
    const UnitTypeFilter filters{{{{}, UiText("ui.common.yes"), kit::glyphs::Tick},
                                  {{UnitType::Tank}, UiText("ui.common.no"), kit::glyphs::Cross}}};
    Handle<UnitCategoryButton> button;
    Show(kit::CategoryButton(button, filters).Named("Category"));
    watches += button->Selected.Subscribe([this](const UnitFilter& filter) {
        // The caption is read inside the event, so it must already show the new tab when Selected
        // is raised.
        heard.push_back(TextOf("Category") + (filter == UnitFilter::Empty ? " all" : " some"));
    });

    // The button starts at the first tab, so with two tabs three taps go to 1, 0 and 1.
    for (int i = 0; i < 3; ++i) Tap("Category");
    EXPECT_THAT(heard, ElementsAre("No some", "Yes all", "No some"));
    EXPECT_EQ(button->Image->GetSprite()->Key, kit::glyphs::Cross);
}

TEST_F(WidgetsTest, EachTemplateHasItsOwnPool) {
    const auto* gold = Assets::Current().Load<ObjectTemplate>("Sprites/Resource/r_gold");
    const auto* wood = Assets::Current().Load<ObjectTemplate>("Sprites/Resource/r_wood");
    TemplateMemoryPool<const ObjectTemplate*, SpriteRenderer> pool(scene->Root());

    SpriteRenderer& first = pool.Spawn(gold);
    EXPECT_NE(&pool.Spawn(gold), &first);
    // An object can't go back to the pool of another template. The failed attempt must leave it in
    // use, so that it can still be returned to its own pool.
    EXPECT_ANY_THROW(pool.Despawn(wood, first));

    pool.Despawn(gold, first);
    EXPECT_FALSE(first.IsActiveAndEnabled());
    // The free object belongs to gold, so wood has to make a new one, and the next request for
    // gold gets it back.
    EXPECT_NE(&pool.Spawn(wood), &first);
    EXPECT_EQ(&pool.Spawn(gold), &first);
}

TEST_F(WidgetsTest, AFailedFormatGivesTheBufferBack) {
    Handle<ui::Text> text;
    Show(kit::Body(text));
    // Index 1 asks for a second argument, but only one is given, so formatting throws. The next
    // call must work as if nothing had happened.
    EXPECT_ANY_THROW(SetTextFormat(*text, CompositeFormat("{1}"), 1));

    SetTextFormat(*text, CompositeFormat("ping: {0}"), 42);
    EXPECT_EQ(text->GetText(), "ping: 42");
}

} // namespace
} // namespace client
