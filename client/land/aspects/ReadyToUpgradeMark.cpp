/*
 * Builds the upgrade sign that the pool hands out: a child object with a sprite on the buildings'
 * sorting layer and the mark component.
 */
#include "client/land/aspects/ReadyToUpgradeMark.h"

#include "client/land/constructions/Construction.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/SpriteRenderer.h"

namespace client {

ReadyToUpgradeMark& ReadyToUpgradeMark::Make(Object& parent) {
    Object& object = parent.CreateChild("ReadyToUpgradeMark");
    auto& sprite = object.Add<SpriteRenderer>(Assets::Current().Find<engine::Sprite>(Sprite));
    sprite.SetSortingLayer(engine::SortingLayer(Construction::SortingLayer));
    // Draws above sprites of order 0 in that layer.
    sprite.SetSortingOrder(1);
    return object.Add<ReadyToUpgradeMark>();
}

} // namespace client
