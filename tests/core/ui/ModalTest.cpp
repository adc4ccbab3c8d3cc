/*
 * Checks how the modal stack opens, orders and closes panels, and how the yes/no questions built
 * on it turn button presses into answers. The stack tests open plain windows through Open and read
 * the order of closing from a shared list. The question tests keep the returned task, act on the
 * dialog and then look at the result. Closing a question without its OK button counts as a no.
 */
#include "client/core/modal/ConfirmInterface.h"
#include "engine/scene/World.h"
#include "tests/core/ui/ScreenTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModalTest : public ScreenTest {
protected:
    /// Notes its hiding, and whether it was still on the stack then.
    struct Panel : Component {
        std::function<void()> WhenHidden;

        void OnDisable() override {
            // Destroying the object disables it too, for instance when the scene is torn down.
            // That isn't a hiding to record, and the callback refers to the panel and the test.
            if (!GetObject().IsDestroyed()) WhenHidden();
        }
    };

    Object& Open(const std::string& name) {
        // Built hidden, so that the callback is in place before OpenModal shows the panel. An
        // empty std::function would throw when called.
        Object& panel = Show(kit::Window(kit::Words::Plain(name), {}).Named(name).Add<Panel>().Hidden());
        panel.Require<Panel>().WhenHidden = [this, &panel] {
            hidden.push_back(panel.Name + (uiManager->IsModalOpen(panel) ? " on the stack" : ""));
        };
        uiManager->OpenModal(panel);
        return panel;
    }

    // Names in the order of hiding. A panel hidden before it left the stack gets a suffix, which
    // makes the comparisons below fail.
    std::vector<std::string> hidden;
};

TEST_F(ModalTest, PanelsCloseFromTheTopAndHaveLeftTheStackWhenTheyAreHidden) {
    Object& bottom = Open("Bottom");
    Open("Middle");
    Open("Top");

    Tap("Top/CloseButton");
    // Raises the click of Bottom's own button directly, although Middle covers it. Middle closes,
    // so the button closes the top of the stack and not the panel it sits on.
    bottom.GetInChildren<ui::Button>()->Clicked.Raise();
    EXPECT_THAT(hidden, ElementsAre("Top", "Middle"));

    // The stack is now Bottom, Other, and closing everything goes from the top down.
    Open("Other");
    uiManager->CloseAllModals();
    EXPECT_THAT(hidden, ElementsAre("Top", "Middle", "Other", "Bottom"));
    EXPECT_FALSE(uiManager->CloseModal());
}

TEST_F(ModalTest, AWindowOpenedAgainComesToTheFrontAndBlocksWhatIsBehind) {
    Object& first = Open("First");
    uiManager->CloseModal();
    Open("Second");
    uiManager->OpenModal(first);

    // First was built before Second, so it is in front only because it was opened again.
    EXPECT_THROW(Tap("Second/CloseButton"), std::runtime_error);
    Tap("First/CloseButton");
    EXPECT_FALSE(IsShown("First"));
}

TEST_F(ModalTest, ClosingOnePanelTakesOneEntryAndNeedsAStack) {
    Object& twice = Open("Twice");
    // The same panel now has two entries on the stack.
    uiManager->OpenModal(twice);
    Object& stranger = Show({});

    // A panel that isn't on the stack gives false but is hidden all the same, as long as the stack
    // holds something. Once the stack is empty, the same call leaves the panel active.
    EXPECT_FALSE(uiManager->CloseModal(stranger));
    EXPECT_FALSE(stranger.IsActiveSelf());
    // Removes one of the two entries, so the panel still counts as open until the next call
    // removes the other.
    EXPECT_TRUE(uiManager->CloseModal(twice));
    EXPECT_TRUE(uiManager->IsModalOpen(twice));
    EXPECT_TRUE(uiManager->CloseModal());

    stranger.SetActive(true);
    EXPECT_FALSE(uiManager->CloseModal(stranger));
    EXPECT_TRUE(stranger.IsActiveSelf());
}

TEST_F(ModalTest, OnlyTheOkButtonAnswersYesAndTheDialogIsGoneAfterwards) {
    const std::pair<std::function<void()>, bool> cases[] = {
        {[this] { Tap("OkButton"); }, true},          {[this] { Tap("CancelButton"); }, false},
        {[this] { Tap("CloseButton"); }, false},      {[this] { Tap("Backdrop"); }, false},
        {[this] { uiManager->CloseModal(); }, false},
    };
    for (const auto& [act, expected] : cases) {
        const Task<bool> answer = ShowLeaveBattleModal(*uiManager);
        Step();
        // A tap inside the window must not answer, unlike one on the backdrop around it.
        Tap("Window");
        ASSERT_FALSE(answer.IsDone());

        act();
        Step();
        EXPECT_EQ(answer.Result(), expected);
        // The dialog has to be destroyed and not just hidden, and its entry must be gone from the
        // stack as well.
        EXPECT_THAT(canvas->Children(), testing::IsEmpty());
        EXPECT_FALSE(uiManager->CloseModal());
    }
}

TEST_F(ModalTest, TwoQuestionsHaveTheirOwnTextsAndAnswers) {
    const Task<bool> exit = ShowExitModal(*uiManager);
    // Read before the second question opens, because both dialogs have an "OkButton". Here OK
    // means staying, so a true answer means that the player keeps playing.
    EXPECT_EQ(TextOf("OkButton"), "Keep playing");

    const Task<bool> workers = ShowNotEnoughWorkersModal(*uiManager, 3);
    EXPECT_THAT(ShownTexts(),
                testing::IsSupersetOf<testing::Matcher<std::string>>({HasSubstr("3 free workers"), "Yes"}));

    // Closes the workers question, which is on top, so the tap that follows reaches the button of
    // the exit question.
    uiManager->CloseModal();
    Tap("OkButton");
    EXPECT_FALSE(workers.Result());
    EXPECT_TRUE(exit.Result());
}

TEST_F(ModalTest, ThePremiumQuestionListsWhatIsMissingEachTimeItIsAsked) {
    // Asks twice, so that amounts left over from the first time would show up in the second.
    for (const char* button : {"ButtonOk", "ButtonCancel"}) {
        const auto answer = OpenSpendSpecialsConfirmInterfaceAsync(*uiManager, {{"wood", 12'000}, {"gold", 5}}, 1200);
        EXPECT_EQ(TextOf("Resources"), "12 000 5");
        EXPECT_EQ(TextOf("ButtonOk/Price"), "1200");
        Tap(button);
        // Converts to std::string to compare the characters. Two const char pointers would be
        // compared by address.
        EXPECT_EQ(answer.Result(), button == std::string("ButtonOk"));
    }

    // Without a list of resources the dialog shows a general message and no amounts.
    const Task<bool> generic = OpenSpendSpecialsConfirmInterfaceAsync(*uiManager, std::nullopt, 7);
    EXPECT_EQ(TextOf("Resources"), "");
    EXPECT_EQ(TextOf("Message"), "This can be paid for with amber.");
}

TEST_F(ModalTest, AQuestionEndsWithItsSceneAndFailsInOneWithoutDialogs) {
    const Task<bool> open = ShowAutoBattleModal(*uiManager);
    // This scene gets a modal stack but not the question dialogs that the usual scene binds. The
    // handle moves to the new stack, so the last line asks there.
    World::Current().RegisterScene("Bare", [this](Scene& bare) { uiManager = bare.Root().Add<UIManagerBase>(); });
    World::Current().LoadScene("Bare").Forget();
    Step(2);

    // Leaving the scene answers the open question with no, so that nobody waits for it forever.
    EXPECT_FALSE(open.Result());
    EXPECT_ANY_THROW(ShowExitModal(*uiManager).Result());
}

TEST_F(ModalTest, TheCallbackDialogCallsBackAndCloses) {
    GetContainer().BindTemplate<ConfirmInterface>(ui::TemplateOf(ConfirmTemplate), canvas);
    int agreed = 0;
    for (const char* button : {"OkButton", "CancelButton"}) {
        const auto handle = uiManager->CreateModal<ConfirmInterface>();
        handle.Panel->LoadData("ui.exit.title", "ui.exit.desc", [&] { ++agreed; }, {});
        handle.Show();
        Tap(button);
        // Holds in both rounds: OK raises the count from 0 to 1, and Cancel leaves it at 1.
        EXPECT_EQ(agreed, 1);
        EXPECT_FALSE(IsShown("ConfirmInterface"));
    }
}

} // namespace
} // namespace client
