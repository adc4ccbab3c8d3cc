#pragma once

#include "engine/injection/Container.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>

namespace engine {

class World;

/// A tree of objects with the container that serves them.
class Scene final : public Owner {
public:
    Scene(World& world, std::string name, Container* parentContainer);
    ~Scene();

    const std::string& Name() const { return _root->Name; }
    World& GetWorld() const { return _world; }
    Container& GetContainer() { return _container; }
    Object& Root() const { return *_root; }

    /// Makes an object at the top of the tree.
    Object& CreateObject(std::string name) const { return _root->CreateChild(std::move(name)); }

private:
    friend class World;

    /// Ends all that lives in the scene; the memory stays until the scene itself is destroyed.
    void Unload();

    World& _world;
    Container _container;
    std::unique_ptr<Object> _root;
};

} // namespace engine
