/*
 * Creates the canvases that a game scene's interface hangs on and binds the shared panels, pools
 * and floating texts to them. Most of this only registers how to make a thing and under which
 * parent; the container makes it when it is asked for. The scene's camera must be bound
 * beforehand, because it is resolved at the start and handed to the three world canvases. The
 * canvases are returned so that the calling installer can add its own panels to them.
 */
#include "app/installers/Installers.h"
#include "client/core/floating/DelayTracker.h"
#include "client/core/floating/FloatingText.h"
#include "client/core/floating/FloatingTextDirector.h"
#include "client/core/modal/Questions.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/buildmenu/BuildMenuRootPanel.h"
#include "client/land/encounters/EncounterInterface.h"
#include "client/land/move/ConstructionTitle.h"
#include "client/land/move/MoveInterfacePanel.h"
#include "client/land/screens/ConstructionInfoInterface.h"
#include "client/land/screens/QueueInterface.h"
#include "client/screens/PlayerScreensInstaller.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"

namespace app {

using namespace client;

namespace {

/// The floating texts of a scene are few at a time; the pool grows when more are wanted.
constexpr int FloatingTextPoolSize = 1;

} // namespace

BaseUICanvases BaseUIInstaller(Scene& scene) {
    Container& container = scene.GetContainer();
    Camera& camera = container.Resolve<Camera>();

    // The members are references, so none may be left out, and C++ wants the designators in the
    // order of declaration. The objects are created in that same order, ScreenCanvas first.
    BaseUICanvases canvases{
        .ScreenCanvas = scene.CreateObject("ScreenCanvas"),
        .WorldCanvas = scene.CreateObject("WorldCanvas"),
        .FloatingBubblesParent = scene.CreateObject("FloatingBubbles"),
        .FloatingTextParent = scene.CreateObject("FloatingTexts"),
    };
    canvases.ScreenCanvas.Add<ui::ScreenCanvas>();
    canvases.WorldCanvas.Add<ui::WorldCanvas>(camera);
    canvases.FloatingBubblesParent.Add<ui::WorldCanvas>(camera);
    canvases.FloatingTextParent.Add<ui::WorldCanvas>(camera);

    // The capture refers to the scene's object itself and not to the local canvases struct,
    // because the lambda can run after this function has returned.
    container.BindMade<FloatingText::Factory>([&parent = canvases.FloatingTextParent](Container&) {
        return std::make_unique<FloatingText::Factory>(ui::TemplateOf(FloatingTextTemplate), parent,
                                                       FloatingTextPoolSize);
    });
    container.Bind<FloatingTextDirector, DelayTracker&, FloatingText::Factory&>().PerRequest();
    container.Bind<DelayTracker>().PerRequest();

    // The bubbles stand in the world, at its origin, unscaled.
    Object& bubbles = scene.CreateObject("FloatingBubbleViews");
    // MapSceneInstaller looks this parent up by its name, FloatingBubbleViews, to move it under
    // the map's driver. Renaming it here alone would make that step silently do nothing.
    container.BindPool<FloatingBubbleView>(&FloatingBubbleView::Make, bubbles);
    container.Bind<FloatingBubbleDirector, FloatingBubbleView::Pool&>().PerRequest();

    // The second argument is the parent the panel will get. What belongs to a spot in the scene
    // goes on WorldCanvas, which has the camera; the full-screen panels go on ScreenCanvas.
    container.BindTemplate<ConstructionTitle>(ui::TemplateOf(ConstructionTitleTemplate), canvases.WorldCanvas);
    container.BindTemplate<EncounterInterface>(ui::TemplateOf(EncounterInterfaceTemplate), canvases.WorldCanvas);
    container.BindTemplate<HealerInterfacePanel>(ui::TemplateOf(HealerTemplate), canvases.ScreenCanvas);
    container.BindTemplate<TrainerPanel>(ui::TemplateOf(TrainerTemplate), canvases.ScreenCanvas);
    container.BindTemplate<ConstructionInfoInterface>(ui::TemplateOf(ConstructionInfoTemplate), canvases.ScreenCanvas);
    container.BindTemplate<ConstructionUpgradeInterface>(ui::TemplateOf(ConstructionUpgradeTemplate),
                                                         canvases.ScreenCanvas);
    container.BindTemplate<BuildMenuRootPanel>(ui::TemplateOf(BuildMenuRootTemplate), canvases.ScreenCanvas);
    container.BindTemplate<ConfirmMovePanel>(ui::TemplateOf(ConfirmMoveTemplate), canvases.WorldCanvas).PerRequest();
    container.BindTemplate<MoveInterfacePanel>(&MoveInterfacePanel::Make, canvases.ScreenCanvas).PerRequest();

    BindQuestionDialogs(container, canvases.ScreenCanvas);
    BindPlayerScreens(container, canvases.ScreenCanvas);
    // The struct holds references only, so a copy of it names the same objects and is of use only
    // as long as the scene's objects live.
    return canvases;
}

} // namespace app
