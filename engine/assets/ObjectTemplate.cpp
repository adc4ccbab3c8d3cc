/*
 * Builds live objects from a template, each parent before its children. `Build` hands a leading
 * renderer down the tree, so that descendants without a sorting layer of their own are drawn with
 * it.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/TiledMap.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/drawing/MosaicRenderer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace engine {

Object& ObjectTemplate::Instantiate(Object& parent) const {
    return engine::Instantiate([this](Object& under) -> Object& { return Build(under, nullptr); }, parent);
}

Object& ObjectTemplate::Build(Object& parent, const Renderer* leader) const {
    Object& object = parent.CreateChild(Name);
    object.Tag = Tag;
    if (ObjectLayer) object.SetLayer(*ObjectLayer);
    object.SetActive(IsActive);
    object.SetLocalPosition(Position);
    object.SetLocalRotation(Rotation);
    object.SetLocalScale(Scale);

    if (Renderer* renderer = AddRenderer(object)) {
        renderer->Tint = Tint;
        renderer->SetSortingLayer(DrawnOn.value_or(SortingLayer()));
        renderer->SetSortingOrder(Order);
        // A renderer that follows leaves `leader` alone, so its children follow the same one. The
        // first on a branch, or one with its own sorting layer, leads what lies below it.
        if (leader && !DrawnOn) {
            renderer->DrawWith(*leader);
        } else {
            leader = renderer;
        }
    }

    // Must come after the renderer, which the fitted box and outline makers measure.
    for (const ColliderMaker& addCollider : Colliders) addCollider(object);
    if (MapSize) object.Add<TiledMap>(*MapSize);
    // An object without a picture passes its parent's leader on unchanged.
    for (const ObjectTemplate& child : Children) child.Build(object, leader);
    return object;
}

Renderer* ObjectTemplate::AddRenderer(Object& object) const {
    if (const auto* sprite = std::get_if<const Sprite*>(&Picture)) return &object.Add<SpriteRenderer>(*sprite);
    if (const auto* clip = std::get_if<PlayingClip>(&Picture))
        return &object.Add<ClipPlayer>(clip->Played, clip->Sequence);
    if (const auto* mosaic = std::get_if<std::shared_ptr<const Mosaic>>(&Picture))
        return &object.Add<MosaicRenderer>(*mosaic);
    if (const auto* mesh = std::get_if<Mesh>(&Picture)) return &object.Add<MeshRenderer>(*mesh);
    return nullptr;
}

} // namespace engine
