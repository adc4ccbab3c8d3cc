/*
 * Drives the frame and owns the scenes. New components are gathered during a build, injected when
 * the outermost build ends, then created and enabled; enabling lists them for starting and for
 * their per-frame hooks. Step starts what is waiting, runs updates, tweens and waits, then late
 * updates, and destroys what was doomed. Destroyed objects and unloaded scenes are only buried,
 * and their memory is freed at the end of Step or in Shutdown, so code still running inside them
 * can return.
 */
#include "engine/scene/World.h"

#include <stdexcept>

namespace engine {

World::World(const Clock& clock)
    : _scheduler(clock), _updates(&Component::Update, &Component::_updateSlot),
      _lateUpdates(&Component::LateUpdate, &Component::_lateUpdateSlot),
      _persistentScene(std::make_unique<Scene>(*this, "Application", nullptr)) {}

World::~World() {
    Shutdown();
}

void World::Shutdown() {
    // The destructor calls this again after an explicit Shutdown, and then finds nothing to do.
    if (!_persistentScene) return;

    EndLifetime();
    UnloadActiveScene();
    _persistentScene->Unload();
    // Buried objects and scenes go while the persistent scene still exists, since the active
    // scene's container has that scene's container as its parent.
    FreeBuried();
    _persistentScene.reset();
}

void World::Install(Scene& scene, const Installer& installer) {
    Build([&] {
        installer(scene);
        scene.GetContainer().CreateNonLazy();
    });
}

void World::RegisterScene(std::string name, Installer installer) {
    _installers.insert_or_assign(std::move(name), std::move(installer));
}

Task<Handle<Scene>> World::LoadScene(std::string name, bool activate, ProgressCallback progress) {
    if (!_installers.contains(name)) throw std::invalid_argument("There is no scene named " + name);

    co_await NextFrame();
    if (!activate) co_return nullptr;

    UnloadActiveScene();
    _activeScene = std::make_unique<Scene>(*this, name, &_persistentScene->GetContainer());
    const Handle scene(*_activeScene);
    Install(*scene, _installers.at(name));
    StartComponents();

    Report(progress, 1);
    co_return scene;
}

void World::UnloadActiveScene() {
    if (!_activeScene) return;

    _activeScene->Unload();
    _buriedScenes.push_back(std::move(_activeScene));
}

void World::Build(const std::function<void()>& build) {
    // A nested build just adds to the outer one, which injects and wakes everything together when
    // it ends.
    if (_isBuilding) return build();

    _isBuilding = true;
    try {
        build();
        // Injecting may instantiate further templates, which join the list.
        for (std::size_t i = 0; i < _builtComponents.size(); ++i) {
            if (const auto inject = _builtComponents[i]->_inject) inject(*_builtComponents[i]);
        }
    } catch (...) {
        _isBuilding = false;
        _builtComponents.clear();
        // The list is emptied before the objects are destroyed, so hooks that build anew do not
        // touch the one being walked.
        for (Object* object : std::exchange(_builtObjects, {})) object->DestroyImmediately();
        throw;
    }
    _isBuilding = false;
    _builtObjects.clear();

    // The hooks run by BringUpToDate may start another build, which fills _builtComponents again,
    // so this batch is moved to a list of its own.
    ScratchList built(*this);
    built.Items.swap(_builtComponents);
    for (Component* component : built.Items) component->_isInjected = true;
    BringUpToDate(built.Items);
}

void World::BringUpToDate(const std::vector<Component*>& components) {
    for (Component* component : components) component->CreateIfDue();
    for (Component* component : components) component->EnableOrDisableIfDue();
}

void World::OnObjectCreated(Object& object) {
    if (_isBuilding) _builtObjects.push_back(&object);
}

void World::OnComponentAdded(Component& component) {
    // Outside a build this is a whole build of one component, which is injected and woken before
    // Add returns; inside one it merely joins the list.
    Build([&] { _builtComponents.push_back(&component); });
}

void World::Enlist(Component& component) {
    // A component disabled and enabled again before it starts is listed twice; StartIfDue ignores
    // the second entry.
    if (!component._isStarted) _unstarted.emplace_back(component);
    if (component._hasUpdate) _updates.Add(component);
    if (component._hasLateUpdate) _lateUpdates.Add(component);
}

void World::Delist(Component& component) {
    if (component._hasUpdate) _updates.Remove(component);
    if (component._hasLateUpdate) _lateUpdates.Remove(component);
}

void World::Step() {
    _scheduler.BeginFrame();
    RunGuarded([this] { FrameBegun.Raise(); });

    StartComponents();
    _updates.Run();
    // Tweens move before waits end: one that a resumed task starts must not be given this frame's time.
    _tweener.Advance(_scheduler.DeltaTime());
    _scheduler.ResumeWaits();

    // Updates, tweens and resumed tasks may have enabled components; these must start now, because
    // the update lists skip those not yet started.
    StartComponents();
    _lateUpdates.Run();
    DestroyDoomed();

    RunGuarded([this] { FrameUpdated.Raise(); });
    FreeBuried();
}

void World::StartComponents() {
    // OnStart may enable further components, which are appended and started in this same pass. The
    // handle is empty for one destroyed meanwhile.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        if (Component* component = _unstarted[i].Get()) component->StartIfDue();
    }
    _unstarted.clear();
}

void World::DestroyDoomed() {
    // Hooks may doom more objects, which join this pass. One already destroyed along with its
    // parent has an empty handle and is skipped.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (Object* object = _doomed[i].Get()) object->DestroyImmediately();
    }
    _doomed.clear();
}

void World::FreeBuried() {
    // A destructor may bury more; objects go before the scenes whose services they may still use.
    while (!_buriedObjects.empty() || !_buriedScenes.empty()) {
        // The list is moved out first, so a destructor that buries something appends to the empty
        // member, not to the vector being cleared.
        std::exchange(_buriedObjects, {}).clear();
        // Scenes wait for another round if freeing those objects buried more.
        if (_buriedObjects.empty()) std::exchange(_buriedScenes, {}).clear();
    }
}

World::ScratchList::ScratchList(World& world) : Lender(world) {
    if (world._spareLists.empty()) return;

    // Nested uses each take a separate list, and returned lists keep their capacity, so repeated
    // activity changes seldom allocate.
    Items = std::move(world._spareLists.back());
    world._spareLists.pop_back();
}

World::ScratchList::~ScratchList() {
    Items.clear();
    Lender._spareLists.push_back(std::move(Items));
}

} // namespace engine
