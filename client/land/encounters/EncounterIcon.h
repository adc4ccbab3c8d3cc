#pragma once

#include "client/core/Namespaces.h"
#include "engine/assets/AssetHandle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class SpriteRenderer;
}

namespace client {

struct EncounterFactoryOptions;

/// The sign over an encounter, or over the defenders of a producer: the default icon until its own has loaded.
class EncounterIcon final : public Component {
public:
    /// From the options' template, under the parent, showing the default icon.
    static EncounterIcon& Create(const EncounterFactoryOptions& options, Object& parent, Vec2 scale,
                                 std::string_view sortingLayer);

    SpriteRenderer& Renderer() const;

    /// Shows the icon of that name once it has loaded; a load that fails leaves the default icon.
    void LoadIcon(std::string icon);

protected:
    void OnDestroy() override { _iconHandle.Release(); }

private:
    Task<> Load(std::string key);

    AssetHandle<Sprite> _iconHandle;
};

} // namespace client
