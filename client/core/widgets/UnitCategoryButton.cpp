/*
 * Steps to the next filter on each click, redraws the button and then announces the filter.
 */
#include "client/core/widgets/UnitCategoryButton.h"

#include "engine/assets/Assets.h"

namespace client {

void UnitCategoryButton::SelectNext() {
    const auto& tabs = unitTypeFilter.UnitTypeMappings;
    if (tabs.empty()) return;

    // Advances before reading, as the template already shows entry 0: with three entries the
    // clicks give 1, 2, 0.
    _index = (_index + 1) % tabs.size();
    const UnitTypeLocalizationItem& tab = tabs[_index];
    Text->String.SetReference(tab.LocalizedString);
    Image->SetSprite(Assets::Current().Load<Sprite>(tab.Image));
    OnSelected(tab.Filter);
}

} // namespace client
