#pragma once

#include "client/core/Namespaces.h"
#include "engine/assets/AssetHandle.h"
#include "engine/scene/Component.h"

namespace client {

/// Fills its object's image from the catalogue. Each load first clears the image and gives up the load before, which
/// then never shows. An empty key only clears.
class CatalogImage : public Component {
public:
    void UnloadImage();

    /// A load that fails leaves the image empty.
    void LoadImage(std::string key);
    void LoadImageSync(std::string key);

    /// Fails when the load does.
    Task<> LoadImageAsync(std::string key);

protected:
    void OnDestroy() override { _iconHandle.Release(); }

private:
    /// False without a key.
    bool BeginLoad(std::string key);
    Task<> LoadQuietly(std::string key);
    void Show(const Sprite* sprite) const;

    AssetHandle<Sprite> _iconHandle;
};

} // namespace client
