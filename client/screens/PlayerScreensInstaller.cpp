#include "client/screens/PlayerScreensInstaller.h"

#include "client/screens/PlayerScreens.h"
#include "client/screens/army/ArmyTemplate.h"
#include "client/screens/chat/ChatTemplate.h"
#include "client/screens/cheats/CheatsTemplate.h"
#include "client/screens/debug/DebugTemplate.h"
#include "client/screens/preferences/PreferencesTemplate.h"
#include "client/screens/units/UnitInterfaceTemplate.h"
#include "engine/injection/Container.h"

namespace client {

void BindPlayerScreens(Container& container, Object& screenCanvas) {
    container.BindTemplate<UnitInterfacePanel>(ui::TemplateOf(UnitInterfaceTemplate), screenCanvas);
    container.BindTemplate<ArmyUnitPanel>(ui::TemplateOf(ArmyTemplate), screenCanvas);
    container.BindTemplate<CheatsInterface>(ui::TemplateOf(CheatsTemplate), screenCanvas);
    container.BindTemplate<ChatInterface>(ui::TemplateOf(ChatTemplate), screenCanvas);
    container.BindTemplate<PreferencesInterface>(ui::TemplateOf(PreferencesTemplate), screenCanvas);
    container.BindTemplate<DebugInterface>(ui::TemplateOf(DebugTemplate), screenCanvas).NonLazy();
    container.Bind<PlayerScreens, UIManagerBase&>().As<IPlayerScreens>();
}

} // namespace client
