#pragma once

#include "engine/base/Ambient.h"
#include "engine/scene/Scene.h"
#include "engine/scene/UpdateList.h"
#include "engine/tasks/Progress.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Tweener.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

/// The scenes, and the steps of a frame that move them. It needs no window.
class World final : public Owner, public Ambient<World> {
public:
    /// Makes a scene's objects and bindings. They are injected, and then created, when it returns.
    using Installer = std::function<void(Scene&)>;

    explicit World(const Clock& clock);
    ~World();

    /// Holds the objects that outlive scenes; its container is the application's context.
    Scene& PersistentScene() const { return *_persistentScene; }

    /// Null until a scene has been loaded.
    Scene* ActiveScene() const { return _activeScene.get(); }

    /// Runs an installer on a scene, then makes what it bound as `NonLazy`.
    void Install(Scene& scene, const Installer& installer);

    void RegisterScene(std::string name, Installer installer);

    /// Replaces the active scene in the next frame. The task ends once the new scene's objects have started.
    /// Without activation the scene is only found, and the handle is empty.
    Task<Handle<Scene>> LoadScene(std::string name, bool activate = true, ProgressCallback progress = {});

    /// Holds back the components that `build` adds, then injects them all and brings them to life. When `build` or an
    /// injection fails, the objects that it made are destroyed.
    void Build(const std::function<void()>& build);

    /// Runs one frame.
    void Step();

    /// Unloads both scenes, as the destructor would.
    void Shutdown();

    /// The frame's time is set and nothing has been updated yet: the moment for input and the network.
    Event<> FrameBegun;

    /// All updates have run and what was to be destroyed is gone: the moment for layout.
    Event<> FrameUpdated;

private:
    friend class Component;
    friend class Object;

    /// Borrows a list for the time of a call, so that showing and hiding objects allocates nothing.
    struct ScratchList {
        World& Lender;
        std::vector<Component*> Items;

        explicit ScratchList(World& world);
        ~ScratchList();
    };

    static void BringUpToDate(const std::vector<Component*>& components);

    void OnObjectCreated(Object& object);
    void OnComponentAdded(Component& component);
    void Enlist(Component& component);
    void Delist(Component& component);
    void DestroyAtEndOfFrame(Object& object) { _doomed.emplace_back(object); }
    void Bury(std::unique_ptr<Object> object) { _buriedObjects.push_back(std::move(object)); }

    void UnloadActiveScene();
    void StartComponents();
    void DestroyDoomed();
    void FreeBuried();

    Scheduler _scheduler;
    Tweener _tweener;
    UpdateList _updates;
    UpdateList _lateUpdates;
    std::vector<Handle<Component>> _unstarted;
    std::vector<std::vector<Component*>> _spareLists;

    bool _isBuilding = false;
    std::vector<Object*> _builtObjects;
    std::vector<Component*> _builtComponents;

    std::map<std::string, Installer> _installers;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;
    std::vector<Handle<Object>> _doomed;
    std::vector<std::unique_ptr<Scene>> _buriedScenes;
    std::vector<std::unique_ptr<Object>> _buriedObjects;
};

} // namespace engine
