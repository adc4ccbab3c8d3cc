#pragma once

#include "client/core/modal/QuestionPanel.h"
#include "client/core/widgets/Resource.h"
#include "engine/ui/Elements.h"
#include "engine/ui/controls/Button.h"
#include "rules/base/Collections.h"

#include <vector>

namespace client {

/// Asks whether to pay for what is missing with the premium currency. Bind it per request.
class SpendSpecialsConfirmInterface : public QuestionPanel {
public:
    Handle<Object> ResourcesParent;
    Handle<ui::Button> ButtonOk;
    Handle<ui::Button> ButtonCancel;
    Handle<ui::Text> SpecialsCount;
    Handle<ui::LocalizedText> BodyLocalization;

    /// The explanation with a list of resources, and without one.
    LocalizedString ResourcesText;
    LocalizedString GenericText;

    void Initialize(Resource::Pool& resourcesPool) { _resourcesPool = resourcesPool; }

    /// The resources may be absent.
    void LoadData(const Amounts& resources, int specials);

protected:
    void OnCreate() override;

private:
    Handle<Resource::Pool> _resourcesPool;
    std::vector<Handle<Resource>> _resources;
};

ui::Element SpendSpecialsConfirmTemplate(SpendSpecialsConfirmInterface& dialog);

} // namespace client
