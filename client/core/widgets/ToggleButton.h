/*
 * Declares a component that holds two sets of colour, sprite and string and swaps them with its
 * toggle's state.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace client {

/// Gives a toggle one look while it is on and another while it is off.
class ToggleButton : public Component {
public:
    struct ButtonStateParams {
        Color TextColor;
        // Not owned: the sprite must outlive these parameters.
        const engine::Sprite* Sprite = nullptr;
        LocalizedString Text;
    };

    Handle<ui::Toggle> Toggle;
    Handle<ui::Text> Text;
    Handle<ui::Image> Image;
    ButtonStateParams DisabledParams;
    ButtonStateParams ActiveParams;

    const LocalizedString& CurrentStringReference() const { return _currentStringReference; }
    // Writes no text itself; that is left to the follower held in _following.
    void SetCurrentStringReference(const LocalizedString& string) { _currentStringReference = string; }

protected:
    void OnEnable() override;
    void OnDisable() override { _following.Reset(); }

private:
    void OnToggleValueChanged(bool state);
    void ApplyButtonParams(const ButtonStateParams& params);
    void UpdateLocalizedString(const std::string& text) { Text->SetText(text); }

    LocalizedString _currentStringReference;
    // Held from OnEnable to OnDisable, so a disabled button does not write its text.
    Subscription _following;
};

} // namespace client
