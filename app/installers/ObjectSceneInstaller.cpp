/*
 * Binds the selection and the encounters' factory with its options, and puts the snap tester into
 * the scene. The land and the map call it with their own driver, which the factory passes to the
 * encounters' side.
 */
#include "app/installers/Installers.h"
#include "client/core/state/GameController.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/encounters/EncounterFactoryOptions.h"
#include "client/land/grid/TileSnapGridTester.h"
#include "client/land/level/ObjectLevelManagerBase.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/scene/Scene.h"

namespace app {

using namespace client;

void ObjectSceneInstaller(Scene& scene, ObjectLevelManagerBase& driver) {
    Container& container = scene.GetContainer();
    container.Bind<SelectionTracker>();
    scene.CreateObject("TileSnapGridTester").Add<TileSnapGridTester>();
    // The options are bound only after this, which works because the lambda resolves them when the
    // factory is wanted.
    container.BindMade<Encounter::Factory>([&driver](Container& context) {
        return std::make_unique<Encounter::Factory>(context.Resolve<GameController>().ConfigProvider(),
                                                    context.Resolve<EncounterFactoryOptions>(), driver,
                                                    context.Resolve<SelectionTracker>());
    });
    // Default options, which the map's GlobalProducer factory resolves too.
    container.BindValue(EncounterFactoryOptions{});
}

} // namespace app
