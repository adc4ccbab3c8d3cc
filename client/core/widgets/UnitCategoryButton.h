#pragma once

#include "client/core/units/UnitFilter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedText.h"

namespace client {

/// One button that steps through the unit filters. Its template shows the first.
class UnitCategoryButton : public Component {
public:
    Handle<ui::Image> Image;
    Handle<ui::LocalizedText> Text;
    /// Written by the screen.
    Handle<ui::Text> Count;
    Handle<ui::Button> Button;
    UnitTypeFilter unitTypeFilter;

    Event<const UnitFilter&> Selected;

protected:
    void OnCreate() override { Listen(Button->Clicked, &UnitCategoryButton::SelectNext); }

    virtual void OnSelected(const UnitFilter& filter) { Selected.Raise(filter); }

private:
    void SelectNext();

    std::size_t _index = 0;
};

} // namespace client
