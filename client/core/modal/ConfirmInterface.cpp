/*
 * Runs a dialog that answers through one of two stored callbacks and then closes itself. LoadData
 * replaces the texts and both callbacks together, so none is left from an earlier use.
 */
#include "client/core/modal/ConfirmInterface.h"

#include "client/core/kit/Surfaces.h"

namespace client {

void ConfirmInterface::LoadData(std::string headerKey, std::string descriptionKey, std::function<void()> onOk,
                                std::function<void()> onCancel) {
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    HeaderText->String = kit::UiText(std::move(headerKey));
    DescriptionText->String = kit::UiText(std::move(descriptionKey));
}

void ConfirmInterface::OnCreate() {
    Listen(OkButton->Clicked, &ConfirmInterface::OkButtonClick);
    Listen(CancelButton->Clicked, &ConfirmInterface::CancelButtonClick);
}

void ConfirmInterface::Answer(std::function<void()> callback) {
    // An empty callback is skipped, and the dialog still closes.
    if (callback) callback();
    // The manager is tested after the callback, which may have brought about its end.
    if (_uiManager) _uiManager->CloseModal(GetObject());
}

// Binds the handles that LoadData and OnCreate use, so it must run before either.
ui::Element ConfirmTemplate(ConfirmInterface& dialog) {
    const ui::Element buttons = kit::ButtonRow({
        kit::SecondaryButton(dialog.CancelButton, "ui.common.cancel").Named("CancelButton"),
        kit::PrimaryButton(dialog.OkButton, "ui.common.ok").Named("OkButton"),
    });
    return kit::Notice(dialog.HeaderText, ui::Column({kit::Message(dialog.DescriptionText), buttons}),
                       kit::WindowSize::Small);
}

} // namespace client
