/*
 * Builds the element tree of the land's HUD, with groups pinned to the corners and the left edge
 * of the screen. The buttons, badges and level medal are given handles of the panel, through which
 * `LandInterfacePanel` later listens to them, fills them or hides them. The tree therefore has to
 * exist before the panel's `OnCreate` runs.
 */
#include "client/land/hud/LandInterfaceTemplate.h"

#include "client/core/kit/Buttons.h"
#include "client/core/kit/Counters.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/kit/Texts.h"

namespace client {

ui::Element LandInterfaceTemplate(LandInterfacePanel& hud) {
    // Shortens the buttons that have a caption: the icon "guild" becomes "Sprites/Icon/guild".
    // `slot` is a reference, so the kit gets the panel's own handle and not a copy.
    const auto button = [](Handle<ui::Button>& slot, const char* name, const char* icon, const char* caption) {
        return kit::HudButton(slot, std::string("Sprites/Icon/") + icon, caption).Named(name);
    };

    // Buttons that exclude each other, such as `MapButton` and `LandButton`, are both in the tree;
    // `LandInterfacePanel::Load` decides which one shows.
    return kit::Hud({
        ui::Row({
                    kit::HudButton(hud.PreferencesButton, "Sprites/Icon/settings").Named("PreferencesButton"),
                    kit::Medal(hud.Level).Named("Level"),
                })
            .Centered()
            .At(ui::TopLeft),
        ui::Row({kit::ResourceCounter("gold"), kit::ResourceCounter("wood"), kit::ResourceCounter("iron"),
                 kit::ResourceCounter("special")})
            .Bind(hud.Resources)
            .Named("Resources")
            .At(ui::TopRight),
        ui::Column({
                       button(hud.GuildsButton, "GuildsButton", "guild", "ui.hud.guild"),
                       button(hud.ChatButton, "ChatButton", "chat", "ui.hud.chat")
                           .Holding({kit::Badge(hud.ChatMessagesCounter).Named("ChatMessagesCounter")}),
                   })
            .At(ui::Left),
        ui::Row({
                    button(hud.DefendersButton, "DefendersButton", "defenders", "ui.hud.defenders"),
                    button(hud.AttackButton, "AttackButton", "attack", "ui.hud.attack"),
                })
            .At(ui::BottomLeft),
        ui::Row({
                    button(hud.QuestButton, "QuestButton", "quests", "ui.hud.quests"),
                    button(hud.ArmyButton, "ArmyButton", "army", "ui.hud.army"),
                    button(hud.MapButton, "MapButton", "map", "ui.hud.map"),
                    button(hud.LandButton, "LandButton", "home", "ui.hud.home"),
                    button(hud.BuildButton, "BuildButton", "build", "ui.hud.build")
                        .Holding({kit::Badge(hud.BuildButtonCounter).Named("BuildButtonCounter")}),
                })
            .At(ui::BottomRight),
    });
}

} // namespace client
