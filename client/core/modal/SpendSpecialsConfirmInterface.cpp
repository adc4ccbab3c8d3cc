/*
 * Fills the payment question with its price and the missing resources, and turns its two buttons
 * into yes and no. The template binds the handles that `LoadData` and `OnCreate` use, so it has to
 * be built before either runs.
 */
#include "client/core/modal/SpendSpecialsConfirmInterface.h"

#include "client/core/kit/Surfaces.h"

namespace client {

void SpendSpecialsConfirmInterface::LoadData(const Amounts& resources, int specials) {
    BeginQuestion();
    SpecialsCount->SetNumber(specials);

    // Rows of an earlier load go back to the pool, and `_resources` is already empty while they
    // do.
    for (const Handle<Resource>& row : std::exchange(_resources, {})) _resourcesPool->Despawn(*row);
    // Absent resources give no rows, and the generic text below.
    for (const auto& [resourceId, amount] : resources.OrEmpty()) {
        Resource& row = _resourcesPool->Spawn();
        row.Set(resourceId, amount);
        // Moves the row onto this dialog's own shelf.
        row.GetObject().SetParent(*ResourcesParent);
        _resources.emplace_back(row);
    }
    BodyLocalization->String = resources ? ResourcesText : GenericText;
}

void SpendSpecialsConfirmInterface::OnCreate() {
    Listen(ButtonOk->Clicked, &QuestionPanel::ResolveOk);
    Listen(ButtonCancel->Clicked, &QuestionPanel::ResolveCancel);
}

ui::Element SpendSpecialsConfirmTemplate(SpendSpecialsConfirmInterface& dialog) {
    dialog.ResourcesText = kit::UiText("ui.spend_specials.resources");
    dialog.GenericText = kit::UiText("ui.spend_specials.generic");

    const ui::Element content = ui::Column({
        kit::Message(dialog.BodyLocalization),
        kit::Shelf().Bind(dialog.ResourcesParent).Named("Resources"),
        kit::ButtonRow({
            kit::SecondaryButton(dialog.ButtonCancel, "ui.common.cancel").Named("ButtonCancel"),
            kit::PremiumButton(dialog.ButtonOk, "ui.spend_specials.pay", dialog.SpecialsCount).Named("ButtonOk"),
        }),
    });
    return kit::Notice("ui.spend_specials.title", content, kit::WindowSize::Small);
}

} // namespace client
