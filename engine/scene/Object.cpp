/*
 * Maintains a tree in which parents own their children through raw pointers. Activity is pushed
 * down: a change updates the flags of the subtree, gathers the affected components and has World
 * bring them up to date. World transforms are pulled: setters mark the subtree stale, and the next
 * read recomputes through the parents. Destruction marks and stops the whole subtree, runs its
 * hooks, then detaches the top object and hands its memory to World.
 */
#include "engine/scene/Object.h"

#include "engine/base/TypeName.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Object::Object(Scene& scene, std::string name) : Name(std::move(name)), _scene(&scene) {}

Object::~Object() {
    // An object must be detached before it is deleted on its own, or its parent would delete it
    // again here.
    for (const Object* child : _children) delete child;
}

void Object::SetLayerRecursively(Layer layer) {
    _layer = layer;
    for (Object* child : _children) child->SetLayerRecursively(layer);
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + Name : Name;
}

Object& Object::CreateChild(std::string name) {
    Object& child = *new Object(*_scene, std::move(name));
    child._layer = _layer;
    child._isActiveInHierarchy = _isActiveInHierarchy;
    // A child made under a destroyed object is born destroyed: its components are never created or
    // enabled, and its memory goes with the parent's.
    child._isDestroyed = _isDestroyed;
    child.Attach(*this);
    _scene->GetWorld().OnObjectCreated(child);
    return child;
}

void Object::SetParent(Object& parent, Keep keep) {
    if (_isDestroyed || parent._isDestroyed) return;
    // A scene's root has no parent and cannot be moved. Going under itself or a descendant would
    // cut the subtree loose as a cycle.
    if (!_parent || parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot go under " + parent.Path());
    if (_parent == &parent) return SetAsLastSibling();

    // Read while the old parent is still attached, since the world position depends on it.
    const Vec3 position = Position();
    Detach();
    Attach(parent);
    InvalidateTransform();
    if (keep == Keep::WorldPosition) SetPosition(position);

    std::vector<Object*> moved;
    CollectSubtree(moved);
    // The whole subtree gets its new scene before any OnParentChanged runs, so a hook that asks
    // any moved object for its scene or container gets the new one.
    for (Object* object : moved) object->_scene = parent._scene;
    for (const Object* object : moved) object->Notify(&Component::OnParentChanged);
    RefreshActivity();
}

void Object::Attach(Object& parent) {
    _parent = &parent;
    parent._children.push_back(this);
    parent.Notify(&Component::OnChildrenChanged);
}

void Object::Detach() {
    Object* parent = std::exchange(_parent, nullptr);
    std::erase(parent->_children, this);
    parent->Notify(&Component::OnChildrenChanged);
}

std::size_t Object::SiblingIndex() const {
    return _parent ? std::ranges::find(_parent->_children, this) - _parent->_children.begin() : 0;
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;

    auto& siblings = _parent->_children;
    // The list holds at least this object, so the subtraction cannot wrap. SetAsLastSibling passes
    // -1, which as an unsigned number is huge and becomes the last index.
    index = std::min(index, siblings.size() - 1);
    if (siblings[index] == this) return;

    // The index counts positions after the removal: moving A to 1 in A, B, C leaves B, C and then
    // gives B, A, C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
    _parent->Notify(&Component::OnChildrenChanged);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "Header/Title" this seeks "Header" and recurses with "Title". Without a slash, substr
    // takes the whole path. Among children of equal name only the first is tried.
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Object::Name);
    if (child == _children.end()) return nullptr;

    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Object* Object::FindWithTag(std::string_view tag) {
    if (Tag == tag) return this;

    for (Object* child : _children) {
        if (Object* found = child->FindWithTag(tag)) return found;
    }
    return nullptr;
}

void Object::SetActive(bool active) {
    if (_isActiveSelf == active) return;

    _isActiveSelf = active;
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The flags are settled before any hook runs, since a hook may change the tree again.
    World::ScratchList changed(_scene->GetWorld());
    CollectActivityChanges(changed.Items);
    World::BringUpToDate(changed.Items);
}

void Object::CollectActivityChanges(std::vector<Component*>& changed) {
    const bool isActive = _isActiveSelf && (!_parent || _parent->_isActiveInHierarchy);
    // Descendants depend on this flag and their own, so when it stays the same nothing below can
    // change. Showing an object under a hidden parent stops here with nothing gathered.
    if (isActive == _isActiveInHierarchy) return;

    _isActiveInHierarchy = isActive;
    for (const auto& component : _components) changed.push_back(component.get());
    for (Object* child : _children) child->CollectActivityChanges(changed);
}

void Object::CollectSubtree(std::vector<Object*>& objects) {
    // A part destroyed earlier has already run its hooks and must not run them twice.
    if (_isDestroyed) return;

    objects.push_back(this);
    for (Object* child : _children) child->CollectSubtree(objects);
}

void Object::Destroy() {
    if (!_isDestroyed) _scene->GetWorld().DestroyAtEndOfFrame(*this);
}

void Object::DestroyImmediately() {
    if (_isDestroyed) return;

    std::vector<Object*> objects;
    CollectSubtree(objects);
    std::vector<Component*> components;
    std::vector<Owner*> owners(objects.begin(), objects.end());
    for (Object* object : objects) {
        object->_isDestroyed = true;
        for (const auto& component : object->_components) components.push_back(component.get());
    }
    owners.insert(owners.end(), components.begin(), components.end());

    // All are marked before any task is cancelled, so that no task of the group is woken by another's end.
    for (const Owner* owner : owners) owner->GetLifetime()->IsStopped = true;
    for (const Owner* owner : owners) owner->GetLifetime()->Stop();

    // With _isDestroyed set, this disables each running component. All OnDisable hooks thus run
    // before the first OnDestroy.
    for (Component* component : components) component->EnableOrDisableIfDue();
    for (Component* component : components) component->Destroy();

    for (Owner* owner : owners) owner->EndLifetime();
    // Cleared last, so that the hooks above still see the activity the object had when it was
    // destroyed.
    for (Object* object : objects) object->_isActiveInHierarchy = false;

    // The root belongs to its scene's unique_ptr; burying it too would delete it twice.
    if (!_parent) return;
    Detach();
    _scene->GetWorld().Bury(std::unique_ptr<Object>(this));
}

void Object::Adopt(std::unique_ptr<Component> component) {
    component->_object = this;
    // A component added to a destroyed object starts with its lifetime stopped, so its tokens are
    // cancelled from the outset.
    if (_isDestroyed) component->GetLifetime()->Stop();

    Component& added = *_components.emplace_back(std::move(component));
    _scene->GetWorld().OnComponentAdded(added);
}

void Object::Notify(void (Component::*hook)()) const {
    if (_isDestroyed) return;

    // Goes by index because a hook may add a component, which can reallocate the vector; one added
    // this way is notified too.
    for (std::size_t i = 0; i < _components.size(); ++i) RunGuarded([&] { (*_components[i].*hook)(); });
}

void Object::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    InvalidateTransform();
}

void Object::SetLocalScale(Vec2 scale) {
    _localScale = scale;
    InvalidateTransform();
}

void Object::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    InvalidateTransform();
}

void Object::SetPosition(Vec3 position) {
    if (!_parent) return SetLocalPosition(position);

    // LocalToWorld must come first: it also refreshes the parent's _worldZ, which the next line
    // reads directly.
    const Vec2 local = _parent->LocalToWorld().Inverse() * Vec2(position);
    SetLocalPosition(Vec3(local, position.z - _parent->_worldZ));
}

void Object::InvalidateTransform() {
    // Below a stale transform all are stale already.
    if (_isTransformStale) return;

    _isTransformStale = true;
    for (Object* child : _children) child->InvalidateTransform();
}

void Object::RefreshTransform() const {
    _localToWorld = Affine::From(Vec2(_localPosition), _localRotation, _localScale);
    _worldZ = _localPosition.z;
    if (_parent) {
        // Asking the parent refreshes it first, so no fresh transform ever lies below a stale one,
        // the rule InvalidateTransform relies on to stop early. It also makes _worldZ current:
        // local z 2 under a parent at 3 gives 5.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _worldZ += _parent->_worldZ;
    }
    _isTransformStale = false;
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

} // namespace engine
