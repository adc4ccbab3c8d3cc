/*
 * Feeds taps, drags, scrolls and keys into a small scene and checks which handlers hear them, in
 * what order. The fixture loads a ground with a button as its child; patches make both of them
 * targets, and a shared trace collects what the handlers report. An event starts at the topmost
 * patch under the pointer and climbs the parents to the first object that handles it. Selection
 * persists between events and decides who gets text and keys.
 */
#include "engine/input/EventSystem.h"
#include "engine/scene/World.h"
#include "tests/support/HarnessTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

using Trace = std::vector<std::string>;

/// Makes its object a target over the lower left of the screen.
class Patch : public Raycaster {
public:
    explicit Patch(float size, int order) : _size(size), _order(order) {}

    void Raycast(Vec2 point, std::vector<RaycastResult>& results) override {
        // The area is a square from the origin, its far edges excluded. The button's 300 lies
        // inside the ground's 1000, and its higher order wins where they overlap.
        if (point.x < _size && point.y < _size) results.push_back({.Target = GetObject(), .SortingOrder = _order});
    }

private:
    float _size;
    int _order;
};

struct Clickable : Component, IPointerClickHandler {
    std::function<void(PointerEventData&)> Clicked;
    void OnPointerClick(PointerEventData& event) override { Clicked(event); }
};

// Takes no clicks, so a tap on the bare ground can only change the selection.
struct Listener : Component, IDragHandler, IScrollHandler, ISelectHandler, ITextInputHandler {
    Trace& Heard;

    explicit Listener(Trace& trace) : Heard(trace) {}
    void OnBeginDrag(PointerEventData&) override { Heard.emplace_back("begin"); }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override { Heard.emplace_back("end"); }
    void OnScroll(PointerEventData&) override { Heard.emplace_back("scroll"); }
    void OnSelect() override { Heard.emplace_back("select"); }
    void OnDeselect() override { Heard.emplace_back("deselect"); }
    void OnTextInput(std::string_view text) override { Heard.emplace_back(text); }
    void OnKey(Key) override { Heard.emplace_back("key"); }
};

class InputTest : public support::HarnessTest {
protected:
    InputTest() {
        World::Current().RegisterScene("Level", [this](Scene& scene) {
            Object& ground = scene.CreateObject("Ground");
            ground.Add<Patch>(1000, 0);
            ground.Add<Listener>(trace);
            // Being a child of the ground is what lets scrolls, drags and selection on the button
            // reach the ground's Listener.
            button = ground.CreateChild("Button").Add<Clickable>();
            button->GetObject().Add<Patch>(300, 1);
            button->Clicked = [this](auto& event) { trace.push_back("click" + std::to_string(event.ClickCount)); };
        });
        World::Current().LoadScene("Level").Forget();
        Step();
    }

    Trace trace;
    Handle<Clickable> button;
};

TEST_F(InputTest, EventsGoToTheTopmostObjectAndBubbleToTheFirstHandler) {
    DoubleTapAt({100, 100});
    TapAt({100, 100});
    Scroll({100, 100}, 1);
    TapAt({500, 500});
    TapAt({1500, 500});

    // The first tap selects the ground through the button. The third tap starts again at click1,
    // the tap at 500 adds nothing because the ground is already selected, and the one at 1500 hits
    // no patch and deselects.
    EXPECT_THAT(trace, ElementsAre("select", "click1", "click2", "click1", "scroll", "deselect"));
}

TEST_F(InputTest, APressThatBecameADragGivesNoClickButAWobbleDoes) {
    Drag({100, 100}, {200, 200});
    // Moving 4 units still counts as a click, with no begin or end, while the 100 units on each
    // axis above made a drag.
    Drag({100, 100}, {104, 100});

    EXPECT_THAT(trace, ElementsAre("select", "begin", "end", "click1"));
}

TEST_F(InputTest, ClicksWithinOneSlowFrameAreAllSeenWhereTheyHappened) {
    Input& input = Input::Current();
    // Both points lie on the button but 280 units apart on each axis, so the second is a fresh
    // click1, not a click2.
    for (const Vec2 point : {Vec2(10, 10), Vec2(290, 290)}) {
        input.PostMouseMove(point);
        input.PostPointer(Pointer::MouseId(PointerButton::Left), PointerPhase::Began, point);
        input.PostPointer(Pointer::MouseId(PointerButton::Left), PointerPhase::Ended, point);
    }
    // The pointer ends the frame off every patch. Had the clicks been judged by this last
    // position, they would have missed the button.
    input.PostMouseMove({1500, 500});
    Step(5);

    EXPECT_THAT(trace, ElementsAre("select", "click1", "click1"));
}

TEST_F(InputTest, TheBackKeyBelongsToWhoeverIsTyping) {
    TapAt({500, 500});
    Type("hello");
    PressBack();
    // The selected Listener got the press as a key, so the rest of the game must not see it as
    // well.
    EXPECT_FALSE(Input::Current().WasBackKeyReleased());

    TapAt({1500, 500});
    PressBack();
    EXPECT_TRUE(Input::Current().WasBackKeyReleased());
    EXPECT_THAT(trace, ElementsAre("select", "hello", "key", "deselect"));
}

// Can be selected but handles no cancel, so it holds the selection without using the back key.
struct Tip : Component, ISelectHandler {
    void OnSelect() override {}
    void OnDeselect() override {}
};

struct Receiver : Component, ICancelHandler {
    int Cancels = 0;
    void OnCancel() override { ++Cancels; }
};

TEST_F(InputTest, TheBackKeyReachesTheDefaultWhenTheSelectedObjectTakesNone) {
    Scene& scene = *World::Current().ActiveScene();
    Object& counter = scene.CreateObject("Counter");
    counter.Add<Tip>();
    counter.Add<Patch>(2000, 5);
    auto& receiver = scene.CreateObject("Receiver").Add<Receiver>();
    EventSystem::Current().SetDefaultSelected(&receiver.GetObject());

    // Nothing has been tapped yet, so this press reaches the receiver as the default and makes the
    // first of the two cancels.
    PressBack();
    TapAt({1500, 500});
    ASSERT_EQ(EventSystem::Current().Selected(), &counter);
    PressBack();
    EXPECT_EQ(receiver.Cancels, 2);
}

TEST_F(InputTest, AClickHandlerMayDestroyItsWholeScene) {
    button->Clicked = [this](auto&) {
        // The button goes down with the scene while its own click is still being delivered.
        button->GetObject().GetScene().Root().DestroyImmediately();
        trace.emplace_back("finished");
    };

    DoubleTapAt({100, 100});

    EXPECT_FALSE(button);
    // The second tap of the pair finds no button left, and the ground's Listener is gone too, so
    // neither a second finish nor a deselect follows.
    EXPECT_THAT(trace, ElementsAre("select", "finished"));
}

} // namespace
} // namespace engine
