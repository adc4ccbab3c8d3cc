#pragma once

#include "client/core/Namespaces.h"
#include "engine/format/CompositeFormat.h"
#include "engine/ui/graphics/Text.h"

namespace client {

/// The frame rate, written about once a second, coloured by how near it comes to the target.
class FPSCounter final : public Component {
public:
    static constexpr float UpdateInterval = 1.0f;

    int TargetFPS = 60;
    Color GoodColor{0, 1, 0, 1};
    Color WarnColor{1, 235.f / 255, 4.f / 255, 1};
    Color BadColor{1, 0, 0, 1};
    Handle<ui::Text> Text;

    void Update() override;

private:
    int _framesCount = 0;
    float _framesTime = 0;
    /// Prepared once, so that the rate is written without making a string. Halves round away from zero.
    CompositeFormat _preparedFormat{"fps: {0:0}"};
};

} // namespace client
