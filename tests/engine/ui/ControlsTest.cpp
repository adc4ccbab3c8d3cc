/*
 * Drives buttons, toggles, sliders, dropdowns and text fields as a player would, with taps, drags
 * and keys, on a canvas where a unit is a pixel. Elements fill the handles when they are built, so
 * a test first shows the look and then subscribes to the control through its handle. Subscriptions
 * are kept in the fixture and note what they hear in a list, whose order is compared at the end.
 * Touch points count upward from the lower left corner.
 */
#include "engine/platform/Clipboard.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/CanvasTest.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

class ControlsTest : public CanvasTest {
protected:
    // The tap at the end gives the field the focus, so a test can type at once. It needs the
    // layout that Show has already stepped through.
    TextField& ShowField(bool isMultiLine) {
        Handle<TextField> field;
        Show(Editable(field, Style, Label(Style, "hint"), isMultiLine).Size(300, 110).Named("Field"));
        watches += field->Submitted.Subscribe([this](const std::string& text) { heard.push_back(text); });
        Tap("Field");
        return *field;
    }

    std::vector<std::string> heard;
    Subscriptions watches;
};

TEST_F(ControlsTest, ADisabledButtonSwallowsTapsAndOneMayDestroyItselfInItsClick) {
    Handle<Button> behind;
    Handle<Button> front;
    Show(Stack({Element().Add<Button>(behind), Element().Size(100).Add<Button>(front).Named("Front")}));
    watches += behind->Clicked.Subscribe([&] { heard.emplace_back("behind"); });
    watches += front->Clicked.Subscribe([&] {
        heard.emplace_back("front");
        front->GetObject().DestroyImmediately();
    });

    // Taken while the front button exists, because the last tap must hit the same place after the
    // button has destroyed itself. The first tap meets the disabled button and must not reach the
    // one behind; "behind" is therefore heard once, at the end.
    const Vec2 point = PointOn(Get("Front"));
    front->SetInteractable(false);
    TapAt(point);
    EXPECT_TRUE(front->GetBox().IsGreyed);

    front->SetInteractable(true);
    FingerDown(point);
    EXPECT_TRUE(front->GetBox().IsPressedIn);
    FingerUp(point);
    TapAt(point);
    EXPECT_THAT(heard, ElementsAre("front", "behind"));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    std::vector<Handle<Toggle>> toggles;
    Handle<ToggleGroup> group;
    const Element toggle = Element().Size(100).Add<Toggle>(toggles);
    Show(Row({toggle.Named("A"), toggle.Named("B")}).Add<ToggleGroup>(group));
    for (const Handle<Toggle>& each : toggles) {
        each->SetGroup(group);
        watches += each->ValueChanged.Subscribe(
            [this, each](bool isOn) { heard.push_back(each->GetObject().Name + (isOn ? " on" : " off")); });
    }

    for (const char* name : {"A", "A", "B"}) Tap(name);
    // Switches A on without an event, but the group still has to turn B off, just as silently.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_THAT(heard, ElementsAre("A on", "A off", "B on"));
    EXPECT_FALSE(toggles[1]->IsOn());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    Handle<Slider> slider;
    Show(Embed<Slider>(slider, [](Slider& made) {
        return Stack({Solid({}).Bind(made.Fill), Element().Size(40).Pin(Left, Center).Bind(made.Knob).Named("Knob")})
            .Size(400, 100)
            .At(TopLeft);
    }));
    slider->SetRange(10, 20);
    slider->SetWholeNumbers(true);

    // The slider is 400 wide, so x = 130 is 0.325 of the range 10 to 20: 13.25, rounded to 13. The
    // knob then sits at the rounded value, centred on 0.3 * 400 = 120, which puts its left edge at
    // 100.
    TapAt({130, 1030});
    EXPECT_EQ(slider->Value(), 13);
    EXPECT_THAT(PlaceOf("Knob"), ElementsAre(100, 30, 40, 40));

    Drag({130, 1030}, {900, 500});
    EXPECT_EQ(slider->Value(), 20);
    EXPECT_EQ(slider->Fill->FillAmount, 1);
}

TEST_F(ControlsTest, ADropdownOpensOverItsClippingParentAndClosesOnAnyTap) {
    Handle<Dropdown> dropdown;
    const Element look = Embed<Dropdown>(dropdown, [](Dropdown& made) {
        made.OptionLook = [](const Dropdown::Option& option, bool) { return Label(Style, option.Text); };
        return Label(Style).Bind(made.CaptionText);
    });
    // The parent clips at its own edges, so the options can be tapped only if the open list is not
    // subject to that clipping.
    Show(Stack({look}).Size(300, 100).At(Bottom).Clip());
    dropdown->SetOptions({{"one"}, {"two"}});
    watches += dropdown->ValueChanged.Subscribe([&](int index) { heard.push_back(std::to_string(index)); });

    Tap("Dropdown");
    // A tap elsewhere closes the list without choosing, so it adds nothing to what is heard.
    TapAt({10, 10});
    EXPECT_FALSE(IsShown("Option1"));

    Tap("Dropdown");
    Tap("Option1");
    EXPECT_THAT(ShownTexts(), ElementsAre("two"));
    EXPECT_THAT(heard, ElementsAre("1"));

    Tap("Dropdown");
    dropdown->SetActive(false);
    EXPECT_FALSE(IsShown("Option1"));
}

TEST_F(ControlsTest, AFieldEditsByCharactersAndSubmits) {
    TextField& field = ShowField(false);
    EXPECT_EQ(TextOf("Field"), "hint");

    // Left puts the caret before "к", and Backspace removes the whole two-byte "у". The paste
    // turns the line break \r\n into one space, giving "жa bк"; Home and Delete then take the "ж"
    // away.
    Type("жук");
    Press(Key::Left);
    Press(Key::Backspace);
    SetClipboardText("a\r\nb");
    Press(Key::Paste);
    Press(Key::Home);
    Press(Key::Delete);
    EXPECT_EQ(TextOf("Field"), "a bк");

    // Four characters are there, so two of the five typed fit, at the caret in front. The limit
    // counts characters: "12a bк" has six, but takes seven bytes.
    field.MaxLength = 6;
    Type("12345");
    Press(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("12a bк"));
}

TEST_F(ControlsTest, TheBackKeyUndoesAnEditAndEndsIt) {
    TextField& field = ShowField(false);
    field.SetText("kept");
    Type(" lost");
    // Goes back to the text last set by code, not to the empty field of the moment it got the
    // focus. Editing is over afterwards, so what is typed next is ignored.
    PressBack();
    Type("unheard");

    EXPECT_EQ(field.GetText(), "kept");
    EXPECT_TRUE(field.WasCancelled());
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(ControlsTest, TheCaretStaysInViewAndATapPlacesIt) {
    for (const bool isMultiLine : {false, true}) {
        TextField& field = ShowField(isMultiLine);
        const Rect frame = field.GetBox().ScreenRect();
        const auto caret = [&] { return field.Caret->Require<Box>().ScreenRect().Center(); };

        Type("a text that is far too long for so small a field");
        Step();
        EXPECT_TRUE(frame.Contains(caret()));

        Press(Key::Home);
        Press(Key::Right);
        const Vec2 afterFirstLetter = caret();
        EXPECT_TRUE(frame.Contains(afterFirstLetter));

        // Moves the caret away first, so that only the tap can explain why "!" lands after the
        // first letter.
        Press(Key::Home);
        TapAt(afterFirstLetter);
        Type("!");
        EXPECT_THAT(field.GetText(), testing::StartsWith("a! text"));
        // The next round shows another element named "Field", which Tap must find instead of this
        // one.
        field.GetObject().DestroyImmediately();
    }
}

} // namespace
} // namespace engine::ui
