/*
 * Creates blank dropdown options and follows the localized text and sprite key of each, so that
 * every callback fills in its own half. Setting new options or disabling the component drops those
 * callbacks.
 */
#include "client/core/widgets/LocalizedDropdown.h"

#include "engine/assets/Assets.h"

namespace client {

void LocalizedDropdown::SetOptions(std::vector<LocalizedDropdownOption> options) {
    UnsubscribeHandlers();
    _options = std::move(options);
    SubscribeHandlers();
}

void LocalizedDropdown::SubscribeHandlers() {
    // Options that were set while the dropdown was hidden are being followed already.
    UnsubscribeHandlers();

    ui::Dropdown& dropdown = Dropdown();
    // The options must exist before the callbacks run, since these look them up by index.
    dropdown.SetOptions(std::vector<ui::Dropdown::Option>(_options.size()));

    for (int i = 0; i < std::ssize(_options); ++i) {
        if (const auto& text = _options[i].Text) {
            _following += text->Follow([&dropdown, i](const std::string& translated) {
                // Carries the current image over, so that a new text does not erase it.
                dropdown.SetOption(i, {translated, dropdown.Options().at(i).Image});
            });
        }
        if (const auto& sprite = _options[i].Sprite) {
            _following += sprite->Follow([&dropdown, i](const std::string& key) {
                dropdown.SetOption(i, {dropdown.Options().at(i).Text, Assets::Current().Load<Sprite>(key)});
            });
        }
    }
}

} // namespace client
