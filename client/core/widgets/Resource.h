#pragma once

#include "client/core/Namespaces.h"
#include "engine/injection/Pool.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace client {

/// A resource's icon and an amount, in a list of rewards or payments.
class Resource : public Component {
public:
    using Pool = engine::Pool<Resource>;

    Handle<ui::Text> Count;
    Handle<ui::Image> Icon;

    void Set(std::string_view resourceId, int value);
};

} // namespace client
