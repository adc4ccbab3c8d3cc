#pragma once

#include "engine/localization/LocalizedString.h"
#include "engine/ui/graphics/Text.h"

namespace engine::ui {

/// Keeps the `Text` of its object showing a localized string, in whatever language is selected.
class LocalizedText : public Component {
public:
    /// Change it, or assign to it, and the text follows.
    LocalizedString String;

    /// The table stays as it is.
    void SetReferenceKey(std::string_view key) { String.SetKey(key); }

    Text& GetText() const { return GetObject().Require<Text>(); }

protected:
    void OnEnable() override;
    void OnDisable() override { _following.Reset(); }

private:
    Subscription _following;
};

} // namespace engine::ui
