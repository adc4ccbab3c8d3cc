#pragma once

#include "engine/base/Math.h"
#include "engine/base/Roster.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// A shape by which an object can be picked. It is given in its object's space and follows its transform.
class Collider : public Component {
public:
    /// In the world. Also valid while the collider is disabled.
    Bounds GetBounds() const;

    bool Contains(Vec2 worldPoint) const;

    virtual Rect LocalBounds() const = 0;
    virtual bool ContainsLocal(Vec2 point) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Roster<Collider>;

    std::size_t _rosterSlot = 0;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Rect& box = {}) : Box(box) {}

    Rect Box;

    Rect LocalBounds() const override { return Box; }
    bool ContainsLocal(Vec2 point) const override { return Box.Contains(point); }
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0, Vec2 center = {0, 0}) : Radius(radius), Center(center) {}

    float Radius;
    Vec2 Center;

    Rect LocalBounds() const override { return {Center - Radius, Center + Radius}; }
    bool ContainsLocal(Vec2 point) const override { return glm::distance(point, Center) <= Radius; }
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(Vec2 size = {0, 0}, Vec2 center = {0, 0}) : Size(size), Center(center) {}

    Vec2 Size;
    Vec2 Center;

    Rect LocalBounds() const override { return Rect::FromCenter(Center, Size); }
    bool ContainsLocal(Vec2 point) const override;
};

/// All that lies inside any of its closed paths.
class PolygonCollider final : public Collider {
public:
    using Path = std::vector<Vec2>;

    explicit PolygonCollider(std::vector<Path> paths = {}) { SetPaths(std::move(paths)); }

    const std::vector<Path>& Paths() const { return _paths; }
    void SetPaths(std::vector<Path> paths);

    Rect LocalBounds() const override { return _bounds; }
    bool ContainsLocal(Vec2 point) const override;

private:
    std::vector<Path> _paths;
    Rect _bounds;
};

} // namespace engine
