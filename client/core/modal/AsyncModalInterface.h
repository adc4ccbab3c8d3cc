/*
 * Declares the dialog that shows a question in two texts and takes the answer from four buttons.
 * Its handles must be bound before Load or OnCreate uses them.
 */
#pragma once

#include "client/core/modal/QuestionPanel.h"
#include "engine/ui/Elements.h"
#include "engine/ui/controls/Button.h"

namespace client {

/// The yes/no dialog. Bind it per request.
class AsyncModalInterface : public QuestionPanel {
public:
    Handle<ui::Button> OkButton;
    Handle<ui::Button> CancelButton;
    Handle<ui::Button> OverlayButton;
    Handle<ui::Button> CloseButton;
    Handle<ui::LocalizedText> LocalizedTitle;
    Handle<ui::LocalizedText> LocalizedContent;
    Handle<ui::LocalizedText> LocalizedOkButton;
    Handle<ui::LocalizedText> LocalizedCancelButton;
    // Set by AsyncModalTemplate and read at each Load that leaves out the button's text.
    LocalizedString DefaultOkButtonText;
    LocalizedString DefaultCancelButtonText;

    // Replaces all four texts, so the dialog can be reused for another question.
    void Load(const LocalizedString& title, const LocalizedString& content,
              const std::optional<LocalizedString>& okButton = {},
              const std::optional<LocalizedString>& cancelButton = {});

protected:
    void OnCreate() override;
};

ui::Element AsyncModalTemplate(AsyncModalInterface& dialog);

} // namespace client
