#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace client {

/// Sounds the click of whatever control its object has.
class ButtonClickSound : public Component {
public:
    static constexpr std::string_view EventId = "ui_click";

    void PlayClickSound();

protected:
    void OnCreate() override;
};

} // namespace client
