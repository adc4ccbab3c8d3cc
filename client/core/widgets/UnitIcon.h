#pragma once

#include "client/core/Namespaces.h"
#include "engine/injection/Pool.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "rules/config/IConfigProvider.h"

namespace client {

/// A unit's portrait and a count, in a list of rewards or losses.
class UnitIcon : public Component {
public:
    using Pool = engine::Pool<UnitIcon>;

    Handle<ui::Image> Icon;
    Handle<ui::Text> Count;

    void Initialize(const IConfigProvider& configProvider) { _configProvider = &configProvider; }

    /// An unknown unit has no portrait.
    void Set(std::string_view unitId, int value);

private:
    const IConfigProvider* _configProvider = nullptr;
};

} // namespace client
