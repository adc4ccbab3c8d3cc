#pragma once

#include "client/core/Namespaces.h"
#include "client/core/config/GlobalProjectSettings.h"
#include "engine/base/Event.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/config/IConfigProvider.h"

namespace client {

class IClientConfigProvider : public IConfigProvider {
public:
    virtual const List<BuildMenuCategoryData>& BuildMenuCategories() const = 0;

    /// Every switch is off until the configuration has loaded.
    virtual const client::GlobalProjectSettings& GlobalProjectSettings() const = 0;

    Event<> ConfigsLoaded;
};

} // namespace client
