#pragma once

#include "engine/base/Math.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

enum class Keep { LocalPlacement, WorldPosition };
enum class Include { ActiveOnly, Inactive };

/// A node of a scene's tree: a transform, children in sibling order, and components. A parent owns its children.
class Object final : public Owner {
public:
    ~Object();

    std::string Name;
    std::string Tag;

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerRecursively(Layer layer);

    /// The names from the scene's root down, joined by slashes.
    std::string Path() const;

    Scene& GetScene() const { return *_scene; }
    Object* Parent() const { return _parent; }

    /// Valid until a child is added, moved or destroyed.
    std::span<Object* const> Children() const { return _children; }

    /// The new object is the last child, active, on this object's layer.
    Object& CreateChild(std::string name);

    /// Becomes the parent's last child. Does nothing once either object is being destroyed.
    void SetParent(Object& parent, Keep keep = Keep::LocalPlacement);

    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    /// True also for the object itself.
    bool IsWithin(const Object& ancestor) const;

    /// A descendant by the names of the children on the way: "Header/Title".
    Object* Find(std::string_view path) const;

    /// This object or its first descendant with the tag, depth first.
    Object* FindWithTag(std::string_view tag);

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();

    /// Cancels their tasks, runs their hooks and empties their handles now. The memory lasts to the end of the frame,
    /// so an object may do this to itself.
    void DestroyImmediately();

    bool IsDestroyed() const { return _isDestroyed; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    /// Keeps z.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _localPosition.z)); }

    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale);

    /// Degrees, anticlockwise.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);

    /// In the world. z is the sum of the local z's and is not scaled.
    Vec3 Position() const {
        const Vec2 origin = LocalToWorld().Origin;
        return {origin, _worldZ};
    }

    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }

    const Affine& LocalToWorld() const {
        if (_isTransformStale) RefreshTransform();
        return _localToWorld;
    }

    /// Adds a component. Inside `Instantiate` or a scene's installer it comes to life when that ends, so it can be
    /// set up first; elsewhere at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T& component = *new T(std::forward<Args>(args)...);
        Component& base = component;
        base._hasUpdate = !requires {
            { &T::Update } -> std::same_as<void (Component::*)()>;
        };
        base._hasLateUpdate = !requires {
            { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
        };
        if constexpr (Injectable<T>) {
            base._inject = [](Component& target) { target.GetContainer().Inject(static_cast<T&>(target)); };
        }
        Adopt(std::unique_ptr<Component>(&base));
        return component;
    }

    /// The first component of that class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The same, but an error when there is none.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissingComponent(typeid(T));
        return *component;
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !_parent ? component : _parent->GetInParents<T>();
    }

    /// On this object or its first descendant that has one, depth first.
    template <class T>
    T* GetInChildren(Include include = Include::ActiveOnly) const {
        T* found = nullptr;
        ForEachInChildren<T>([&](T& component) { found = found ? found : &component; }, include);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        ForEachInChildren<T>([&](T& component) { found.push_back(&component); }, include);
        return found;
    }

    /// Visits this object's components, then those of its descendants. The visitor must not change the tree.
    template <class T, class Visitor>
    void ForEachInChildren(const Visitor& visit, Include include = Include::ActiveOnly) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
        }
        for (const Object* child : _children) {
            if (child->_isActiveSelf || include == Include::Inactive) child->ForEachInChildren<T>(visit, include);
        }
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

private:
    friend class Scene;
    friend class World;

    Object(Scene& scene, std::string name);

    void Adopt(std::unique_ptr<Component> component);
    void Attach(Object& parent);
    void Detach();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    void CollectSubtree(std::vector<Object*>& objects);
    void Notify(void (Component::*hook)()) const;
    void InvalidateTransform();
    void RefreshTransform() const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    Scene* _scene;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Layer _layer;

    Vec3 _localPosition{0};
    Vec2 _localScale{1};
    float _localRotation = 0;
    mutable Affine _localToWorld;
    mutable float _worldZ = 0;
    mutable bool _isTransformStale = true;

    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
    bool _isDestroyed = false;
};

} // namespace engine
