/*
 * Puts a yes-or-no question to the player and hands back the answer as a task. The public
 * functions choose the texts or the data and pass a loading step to `Ask`, which creates the
 * dialog, loads it, shows it, waits and then destroys it. `BindQuestionDialogs` must have run
 * before, since the dialogs are resolved from the scene's container.
 */
#include "client/core/modal/Questions.h"

#include "client/core/kit/Counters.h"
#include "client/core/modal/AsyncModalInterface.h"
#include "client/core/modal/SpendSpecialsConfirmInterface.h"
#include "engine/base/Finally.h"

namespace client {

using kit::UiText;

namespace {

/// Takes a handle, so as not to be cancelled with the manager: the end of the scene answers no.
template <class Dialog, class Load>
Task<bool> Ask(Handle<UIManagerBase> uiManager, Load load) {
    const ModalHandle<Dialog> handle = uiManager->CreateModal<Dialog>();
    // Runs on every way out, a failure included. Destroying the panel hides it first, which
    // dismisses the question; after a choice that changes nothing, as the first answer counts.
    const Finally dispose([&handle] { handle.Dispose(); });

    // Loading begins the question, so it has to come before `ShowAsync`, which throws while there
    // is no answer to wait for.
    load(*handle.Panel);
    handle.Show();
    // Awaited here instead of returning the task, as `dispose` would otherwise destroy the dialog
    // before the player could answer.
    co_return co_await handle.Panel->ShowAsync();
}

} // namespace

void BindQuestionDialogs(Container& container, Object& screenCanvas) {
    container.BindTemplate<AsyncModalInterface>(ui::TemplateOf(AsyncModalTemplate), screenCanvas).PerRequest();
    container.BindTemplate<SpendSpecialsConfirmInterface>(ui::TemplateOf(SpendSpecialsConfirmTemplate), screenCanvas)
        .PerRequest();
    // The rows are pooled, unlike the dialogs, which are made anew for each request because `Ask`
    // destroys them.
    container.BindPool<Resource>(ui::TemplateOf(kit::ResourceTemplate), screenCanvas)
        .WhenInjectedInto<SpendSpecialsConfirmInterface>();
}

Task<bool> OpenModalInterfaceAsync(UIManagerBase& uiManager, LocalizedString title, LocalizedString content,
                                   std::optional<LocalizedString> okButton,
                                   std::optional<LocalizedString> cancelButton) {
    return Ask<AsyncModalInterface>(uiManager,
                                    [=](auto& dialog) { dialog.Load(title, content, okButton, cancelButton); });
}

Task<bool> OpenSpendSpecialsConfirmInterfaceAsync(UIManagerBase& uiManager, Amounts resources, int specialsCount) {
    return Ask<SpendSpecialsConfirmInterface>(uiManager,
                                              [=](auto& dialog) { dialog.LoadData(resources, specialsCount); });
}

Task<bool> ShowExitModal(UIManagerBase& uiManager) {
    // No here quits the game, so only the "Leave" button says it: a tap beside the box, its close button, the back
    // key and the game closing the question all keep playing.
    return Ask<AsyncModalInterface>(uiManager, [](AsyncModalInterface& dialog) {
        dialog.Load(UiText("ui.exit.title"), UiText("ui.exit.desc"), UiText("ui.exit.continue"),
                    UiText("ui.exit.leave"));
        // Read only when the dialog is dismissed, so setting it after `Load` but before `Show` is
        // early enough.
        dialog.AnswerWhenDismissed = true;
    });
}

Task<bool> ShowLeaveBattleModal(UIManagerBase& uiManager) {
    return OpenModalInterfaceAsync(uiManager, UiText("ui.battle.confirm.leave.title"),
                                   UiText("ui.battle.confirm.leave.desc"));
}

Task<bool> ShowAutoBattleModal(UIManagerBase& uiManager) {
    return OpenModalInterfaceAsync(uiManager, UiText("ui.battle.confirm.auto.title"),
                                   UiText("ui.battle.confirm.auto.desc"));
}

Task<bool> ShowNotEnoughWorkersModal(UIManagerBase& uiManager, int workers) {
    LocalizedString content = UiText("ui.workers_limit.content");
    // "0" is the name of the variable in the text, not a count: with `workers` at 3, it holds 3.
    content.SetVariable("0", workers);
    return OpenModalInterfaceAsync(uiManager, UiText("ui.workers_limit.title"), content);
}

} // namespace client
