/*
 * Makes an icon from the template with the default sprite on it, then swaps in the named sprite
 * when its load completes. Create needs a template that carries a SpriteRenderer, which Load later
 * draws through.
 */
#include "client/land/encounters/EncounterIcon.h"

#include "client/core/assets/ResourceManager.h"
#include "client/land/encounters/EncounterFactoryOptions.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace client {

EncounterIcon& EncounterIcon::Create(const EncounterFactoryOptions& options, Object& parent, Vec2 scale,
                                     std::string_view sortingLayer) {
    Object& object = Assets::Current().Require<ObjectTemplate>(options.IconTemplate).Instantiate(parent);
    object.SetLayer(parent.GetLayer());
    object.SetLocalScale(scale);
    auto& renderer = object.Require<SpriteRenderer>();
    renderer.SetSprite(Assets::Current().Find<Sprite>(ResourceManager::LocateEncounterIcon(options.DefaultIcon)));
    renderer.SetSortingLayer(engine::SortingLayer(sortingLayer));
    return object.Add<EncounterIcon>();
}

SpriteRenderer& EncounterIcon::Renderer() const {
    return GetObject().Require<SpriteRenderer>();
}

void EncounterIcon::LoadIcon(std::string icon) {
    Load(ResourceManager::LocateEncounterIcon(icon)).Forget();
}

Task<> EncounterIcon::Load(std::string key) {
    // Kept in a member rather than a local, so that the sprite stays held while it is shown and
    // OnDestroy can release it. The key is moved because it is not needed again.
    _iconHandle = catalogue::Load<Sprite>(std::move(key));
    const Sprite* sprite = co_await _iconHandle.AsTask();
    Renderer().SetSprite(sprite);
}

} // namespace client
