#pragma once

#include "engine/base/Math.h"
#include "engine/drawing/Mesh.h"
#include "engine/drawing/Sorting.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Clip;
class Renderer;
struct Mosaic;
struct Sprite;

/// An object and its children as data: a construction, a unit, an effect or a map.
struct ObjectTemplate {
    struct PlayingClip {
        std::shared_ptr<const Clip> Played;
        int Sequence = 0;
    };

    /// Adds one collider to an object that already has its renderer.
    using ColliderMaker = std::function<void(Object&)>;

    /// Makes a copy under the parent, with the template's local placement.
    Object& Instantiate(Object& parent) const;

    std::string Name;
    std::string Tag;
    /// None for the parent's.
    std::optional<Layer> ObjectLayer;
    bool IsActive = true;

    Vec3 Position{0};
    float Rotation = 0;
    Vec2 Scale{1};

    /// Becomes a `SpriteRenderer`, a `ClipPlayer`, a `MosaicRenderer` or a `MeshRenderer`.
    std::variant<std::monostate, const Sprite*, PlayingClip, std::shared_ptr<const Mosaic>, Mesh> Picture;
    Color Tint;
    /// None to be drawn with the renderer above it in the template.
    std::optional<SortingLayer> DrawnOn;
    int Order = 0;

    std::vector<ColliderMaker> Colliders;
    /// Set on the root of a map, which gets a `TiledMap`.
    std::optional<Vec2> MapSize;
    std::vector<ObjectTemplate> Children;

private:
    Object& Build(Object& parent, const Renderer* leader) const;
    Renderer* AddRenderer(Object& object) const;
};

} // namespace engine
