/*
 * Builds the preferences window as one column: four labelled settings, then a plate with the
 * player's id and its copy button, then a row with the reset button. The handles of the screen go
 * into the kit's builders along with the text keys, and the names given to the elements match the
 * names of those members.
 */
#include "client/screens/preferences/PreferencesTemplate.h"

#include "client/core/kit/Kit.h"

namespace client {

namespace {

// The label takes the free width, which leaves the control at the end of the row. The control is
// taken by value so that a caller's temporary can be moved on into the row.
ui::Element Setting(const kit::Words& name, ui::Element control) {
    return kit::ListRow({kit::Body(name).Flex(), std::move(control)});
}

} // namespace

// Both account buttons are built with the sync.off text, so a linked state has to be shown
// afterwards through GoogleButtonText and FacebookButtonText.
ui::Element PreferencesTemplate(PreferencesInterface& screen) {
    return kit::Window(
        "ui.preferences.title",
        ui::Column(
            {
                Setting("ui.preferences.language", kit::Dropdown(screen.LangDropdown).Named("LangDropdown")),
                Setting("ui.preferences.music", kit::Switch(screen.MusicOnOff).Named("MusicOnOff")),
                Setting("ui.preferences.google_play",
                        kit::SecondaryButton(screen.GoogleButton, {screen.GoogleButtonText, "ui.preferences.sync.off"})
                            .Width(kit::WideCard)
                            .Named("GoogleButton")),
                Setting(
                    "ui.preferences.facebook",
                    kit::SecondaryButton(screen.FacebookButton, {screen.FacebookButtonText, "ui.preferences.sync.off"})
                        .Width(kit::WideCard)
                        .Named("FacebookButton")),
                kit::Plate(
                    ui::Row(
                        {
                            kit::Number({screen.PlayerIdLabel, "ui.preferences.player_id"})
                                .Flex()
                                .Named("PlayerIdLabel"),
                            kit::IconButton(screen.PlayerIdCopyButton, kit::glyphs::Copy).Named("PlayerIdCopyButton"),
                        })
                        .Gap(kit::Gap)),
                kit::ButtonRow({
                    kit::DangerButton(screen.ChangeNameButton, "ui.preferences.reset_land").Named("ChangeNameButton"),
                }),
            })
            .Gap(kit::Gap));
}

} // namespace client
