#pragma once

#include "client/core/modal/UIManagerBase.h"
#include "engine/localization/LocalizedString.h"
#include "engine/tasks/Task.h"
#include "rules/base/Collections.h"

#include <optional>

// Each question has a dialog of its own, which is closed by the time the answer arrives. Closing it by any other
// means than its buttons answers no, except for the exit question.
namespace client {

/// Binds the two dialogs, made under the canvas for each question, and the rows of the second.
void BindQuestionDialogs(Container& container, Object& screenCanvas);

Task<bool> OpenModalInterfaceAsync(UIManagerBase& uiManager, LocalizedString title, LocalizedString content,
                                   std::optional<LocalizedString> okButton = {},
                                   std::optional<LocalizedString> cancelButton = {});

/// True to pay with the premium currency. The missing resources may be absent.
Task<bool> OpenSpendSpecialsConfirmInterfaceAsync(UIManagerBase& uiManager, Amounts resources, int specialsCount);

/// True to keep playing; only its "Leave" button answers false.
Task<bool> ShowExitModal(UIManagerBase& uiManager);

/// True to surrender.
Task<bool> ShowLeaveBattleModal(UIManagerBase& uiManager);

/// True to switch auto battle on.
Task<bool> ShowAutoBattleModal(UIManagerBase& uiManager);

/// True to be shown the constructions that use workers.
Task<bool> ShowNotEnoughWorkersModal(UIManagerBase& uiManager, int workers);

} // namespace client
