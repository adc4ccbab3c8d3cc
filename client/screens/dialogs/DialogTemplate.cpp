#include "client/screens/dialogs/DialogTemplate.h"

#include "client/core/kit/Kit.h"

namespace client {

ui::Element DialogTemplate(DialogInterface& panel) {
    return kit::Notice(
        {panel.ActorNameLocalized, kit::QuestText()},
        ui::Column({
                       ui::Row({
                                   kit::Socket(kit::CatalogIcon(panel.ActorImage, kit::LargeIcon))
                                       .Bind(panel.Actor)
                                       .Named("Actor"),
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
