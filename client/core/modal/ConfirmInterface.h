#pragma once

#include "client/core/modal/UIManagerBase.h"
#include "engine/ui/Elements.h"
#include "engine/ui/controls/Button.h"

#include <functional>

namespace client {

/// A yes/no dialog that answers through callbacks.
class ConfirmInterface : public Component {
public:
    Handle<ui::Button> OkButton;
    Handle<ui::Button> CancelButton;
    Handle<ui::LocalizedText> HeaderText;
    Handle<ui::LocalizedText> DescriptionText;

    void Initialize(UIManagerBase& uiManager) { _uiManager = uiManager; }

    /// The keys are of the table "ui"; either callback may be empty.
    void LoadData(std::string headerKey, std::string descriptionKey, std::function<void()> onOk,
                  std::function<void()> onCancel);

    void OkButtonClick() { Answer(_onOk); }
    void CancelButtonClick() { Answer(_onCancel); }

protected:
    void OnCreate() override;

private:
    /// By value, as the callback may load the dialog again.
    void Answer(std::function<void()> callback);

    std::function<void()> _onOk;
    std::function<void()> _onCancel;
    Handle<UIManagerBase> _uiManager;
};

ui::Element ConfirmTemplate(ConfirmInterface& dialog);

} // namespace client
