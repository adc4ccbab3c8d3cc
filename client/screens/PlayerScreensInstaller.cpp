/*
 * Registers the player's screens with the scene's container, so that a screen is built from its
 * template when it is asked for. Most go under the given canvas, while the battle preview and the
 * debug screen get root objects of their own. The dialog controller and the debug screen are
 * marked NonLazy, because nothing has to request them first.
 */
#include "client/screens/PlayerScreensInstaller.h"

#include "client/screens/PlayerScreens.h"
#include "client/screens/army/ArmyTemplate.h"
#include "client/screens/chat/ChatTemplate.h"
#include "client/screens/cheats/CheatsTemplate.h"
#include "client/screens/debug/DebugTemplate.h"
#include "client/screens/dialogs/DialogController.h"
#include "client/screens/dialogs/DialogTemplate.h"
#include "client/screens/guilds/GuildTemplates.h"
#include "client/screens/preferences/PreferencesTemplate.h"
#include "client/screens/quests/QuestTemplates.h"
#include "client/screens/units/MiniBattleView.h"
#include "client/screens/units/UnitInterfaceTemplate.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace client {

namespace {

// Depends on the orders of the window canvases and of the loading overlay, and has to stay between
// them if those change.
constexpr int DebugCanvasOrder = 50;

} // namespace

void BindPlayerScreens(Container& container, Object& screenCanvas) {
    // Drawn by its own camera into the unit screen's picture, so it stands outside the canvases.
    Object& previews = screenCanvas.GetScene().CreateObject("Previews");
    // Its marker takes its cells from the pool that each scene binds.
    container.BindTemplate<MiniBattleView>(&MiniBattleView::Make, previews);
    // Reachable under two types: OpenUnitInterfacePanel creates the modal by the concrete class,
    // while the land's UIManager holds a Lazy of the interface.
    container.BindTemplate<UnitInterfacePanel>(ui::TemplateOf(UnitInterfaceTemplate), screenCanvas)
        .As<IUnitInterfacePanel>();
    container.BindTemplate<ArmyUnitPanel>(ui::TemplateOf(ArmyTemplate), screenCanvas);
    container.BindTemplate<GuildCreateInterface>(ui::TemplateOf(GuildCreateTemplate), screenCanvas);
    container.BindTemplate<GuildInfoInterface>(ui::TemplateOf(GuildInfoTemplate), screenCanvas);
    container.BindTemplate<GuildJoinInterface>(ui::TemplateOf(GuildJoinTemplate), screenCanvas);
    container.BindTemplate<CheatsInterface>(ui::TemplateOf(CheatsTemplate), screenCanvas);
    container.BindTemplate<ChatInterface>(ui::TemplateOf(ChatTemplate), screenCanvas);
    container.BindTemplate<PreferencesInterface>(ui::TemplateOf(PreferencesTemplate), screenCanvas);
    container.BindTemplate<QuestsInterface>(ui::TemplateOf(QuestsTemplate), screenCanvas);
    // A pool and not a single instance, since task rows are needed in varying numbers.
    container.BindPool<QuestTaskItem>(ui::TemplateOf(QuestTaskTemplate), screenCanvas);
    container.Bind<QuestDataProvider, QuestManager&>();
    container.BindTemplate<DialogInterface>(ui::TemplateOf(DialogTemplate), screenCanvas);
    // The controller has no layout function of its own, so it gets a plain template; the window it
    // goes with is bound just above.
    container.BindTemplate<DialogController>(PlainTemplate<DialogController>("DialogController"), screenCanvas)
        .NonLazy();
    // On a canvas of its own, in front of every window that the scene opens and behind the loading overlay.
    Object& debugCanvas = screenCanvas.GetScene().CreateObject("DebugCanvas");
    debugCanvas.Add<ui::ScreenCanvas>(DebugCanvasOrder);
    container.BindTemplate<DebugInterface>(ui::TemplateOf(DebugTemplate), debugCanvas).NonLazy();
    // The constructor argument comes from the container, so the scene has to bind a UIManagerBase
    // as well. Callers ask for IPlayerScreens and need not know the class.
    container.Bind<PlayerScreens, UIManagerBase&>().As<IPlayerScreens>();
}

} // namespace client
