#pragma once

#include "client/core/units/UnitFilter.h"
#include "client/core/units/UnitFullInformation.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace client {

/// One of the army's states, with the number of unit types in it. Its state is its place among its siblings.
class ArmyFilterToggle final : public Component {
public:
    Handle<ui::Button> Button;
    Handle<ui::Text> Count;
    /// Shown while the toggle is chosen.
    Handle<ui::Image> Image;

    Event<UnitState> OnFilterChanged;

    UnitState State() const { return static_cast<UnitState>(GetObject().SiblingIndex()); }
    void SetCount(int count) { Count->SetNumber(count); }
    void UpdateState(bool active) { Image->SetActive(active); }
    void Set(bool active) { UpdateState(active); }

protected:
    void OnCreate() override {
        Listen(Button->Clicked, [this] { OnFilterChanged.Raise(State()); });
    }
};

/// One kind of unit, with the number of the army's unit types of that kind.
class ArmyTypeToggle final : public Component {
public:
    Handle<ui::Button> Button;
    Handle<ui::Text> Count;
    Handle<ui::Image> Background;
    UnitFilter AssociatedUnitFilter;

    Event<UnitFilter> OnFilterChanged;

    void SetCount(int count) { Count->SetNumber(count); }
    void UpdateState(bool active) { Background->SetActive(active); }
    void Set(bool active) { UpdateState(active); }

protected:
    void OnCreate() override {
        Listen(Button->Clicked, [this] { OnFilterChanged.Raise(AssociatedUnitFilter); });
    }
};

} // namespace client
