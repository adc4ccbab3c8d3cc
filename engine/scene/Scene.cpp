/*
 * Ends a scene in a fixed order: the container's tasks stop, the objects are destroyed, and only
 * then is the container disposed, so hooks run before its services go.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene(World& world, std::string name, Container* parentContainer)
    : _world(world), _container(parentContainer), _root(new Object(*this, std::move(name))) {}

Scene::~Scene() = default;

void Scene::Unload() {
    _container.StopTasks();
    _root->DestroyImmediately();
    _container.Dispose();
    EndLifetime();
}

} // namespace engine
