/*
 * Subscribes the object's text to the string on enabling; the subscription is dropped on
 * disabling.
 */
#include "engine/ui/graphics/LocalizedText.h"

namespace engine::ui {

void LocalizedText::OnEnable() {
    Text& text = GetText();
    _following = String.Follow([&text](const std::string& translated) { text.SetText(translated); },
                               text.Style().IsRich ? &EscapeMarkup : nullptr);
}

} // namespace engine::ui
