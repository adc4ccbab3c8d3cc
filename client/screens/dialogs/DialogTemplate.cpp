/*
 * Lays out the dialogue as a notice titled with the actor's localized name: portrait and text
 * bubble in one row, the next button below. It passes the panel's handles to the kit, so the panel
 * can later reach the elements built here.
 */
#include "client/screens/dialogs/DialogTemplate.h"

#include "client/core/kit/Kit.h"

namespace client {

/// The portrait is as large as its picture.
ui::Element DialogTemplate(DialogInterface& panel) {
    // The bubble alone flexes, taking the width the portrait leaves.
    return kit::Notice(
        {panel.ActorNameLocalized, kit::QuestText()},
        ui::Column(
            {
                ui::Row(
                    {
                        kit::Socket(ui::Picture().Add<CatalogImage>(panel.ActorImage)).Bind(panel.Actor).Named("Actor"),
                        kit::Panel(kit::Body({panel.TextLocalized, kit::QuestText()}).Named("Text"))
                            .Flex()
                            .Bind(panel.Bubble)
                            .Named("Bubble"),
                    })
                    .Gap(kit::Gap),
                kit::ButtonRow({
                    kit::PrimaryButton(panel.NextButton, "ui.dialog.next").Named("NextButton"),
                }),
            })
            .Gap(kit::Gap));
}

} // namespace client
