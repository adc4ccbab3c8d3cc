/*
 * Restyles a button whenever its toggle changes. The label takes a detour: ApplyButtonParams only
 * replaces the string reference, and the follower set up in OnEnable writes the text.
 */
#include "client/core/widgets/ToggleButton.h"

namespace client {

void ToggleButton::OnEnable() {
    ListenWhileEnabled(Toggle->ValueChanged, &ToggleButton::OnToggleValueChanged);
    _following = _currentStringReference.Follow(std::bind_front(&ToggleButton::UpdateLocalizedString, this));
    // The toggle may have changed while nothing was listening, so its state is applied on each
    // enable.
    OnToggleValueChanged(Toggle->IsOn());
}

void ToggleButton::OnToggleValueChanged(bool state) {
    ApplyButtonParams(state ? ActiveParams : DisabledParams);
}

void ToggleButton::ApplyButtonParams(const ButtonStateParams& params) {
    Text->SetColor(params.TextColor);
    Image->SetSprite(params.Sprite);
    SetCurrentStringReference(params.Text);
}

} // namespace client
