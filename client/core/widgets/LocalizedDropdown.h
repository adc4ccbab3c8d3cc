#pragma once

#include "client/core/Namespaces.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/controls/Dropdown.h"

#include <optional>
#include <vector>

namespace client {

struct LocalizedDropdownOption {
    std::optional<LocalizedString> Text;
    /// Its text is the key of a sprite.
    std::optional<LocalizedString> Sprite;
};

/// Fills its object's dropdown, and keeps the options in the selected language while it is enabled.
class LocalizedDropdown : public Component {
public:
    ui::Dropdown& Dropdown() const { return GetObject().Require<ui::Dropdown>(); }

    const std::vector<LocalizedDropdownOption>& Options() const { return _options; }
    void SetOptions(std::vector<LocalizedDropdownOption> options);

protected:
    void OnEnable() override { SubscribeHandlers(); }
    void OnDisable() override { UnsubscribeHandlers(); }

private:
    void SubscribeHandlers();
    void UnsubscribeHandlers() { _following.Clear(); }

    std::vector<LocalizedDropdownOption> _options;
    Subscriptions _following;
};

} // namespace client
