/*
 * Fills the yes/no dialog for each request and routes its buttons to the answers of QuestionPanel.
 * AsyncModalTemplate binds the handles and sets the default button texts, so it has to run before
 * Load and OnCreate.
 */
#include "client/core/modal/AsyncModalInterface.h"

#include "client/core/kit/Surfaces.h"

namespace client {

void AsyncModalInterface::Load(const LocalizedString& title, const LocalizedString& content,
                               const std::optional<LocalizedString>& okButton,
                               const std::optional<LocalizedString>& cancelButton) {
    BeginQuestion();
    LocalizedTitle->String = title;
    LocalizedContent->String = content;
    // Each text falls back on its own: a request that gives only `okButton` still shows
    // "ui.common.no" on the other button. Both are written every time, so no text remains from the
    // previous question.
    LocalizedOkButton->String = okButton.value_or(DefaultOkButtonText);
    LocalizedCancelButton->String = cancelButton.value_or(DefaultCancelButtonText);
}

void AsyncModalInterface::OnCreate() {
    Listen(OkButton->Clicked, &QuestionPanel::ResolveOk);
    Listen(CancelButton->Clicked, &QuestionPanel::ResolveCancel);
    // The overlay and the close button dismiss the question, which is a separate path from the
    // cancel button's answer.
    for (const auto& button : {OverlayButton, CloseButton}) Listen(button->Clicked, &QuestionPanel::Dismiss);
}

ui::Element AsyncModalTemplate(AsyncModalInterface& dialog) {
    dialog.DefaultOkButtonText = kit::UiText("ui.common.yes");
    dialog.DefaultCancelButtonText = kit::UiText("ui.common.no");

    const ui::Element content = ui::Column({
        kit::Message(dialog.LocalizedContent),
        kit::ButtonRow({
            kit::SecondaryButton(dialog.CancelButton, dialog.LocalizedCancelButton).Named("CancelButton"),
            kit::PrimaryButton(dialog.OkButton, dialog.LocalizedOkButton).Named("OkButton"),
        }),
    });
    return kit::Question(dialog.LocalizedTitle, content, dialog.CloseButton, dialog.OverlayButton);
}

} // namespace client
