/*
 * Builds the rank upgrade's elements and binds each to the handle by which UnitUpgradeControls
 * fills and shows it.
 */
#include "client/screens/units/UnitUpgradeTemplate.h"

#include "client/core/kit/Kit.h"

namespace client {

ui::Element UnitUpgradeTemplate(UnitUpgradeControls& controls) {
    // Stacked so that all four share one place, and those hidden by ShowOnly leave no gap. The
    // price lies inside the start button and so disappears with it.
    return ui::Stack({
        kit::SectionBar(controls.ExpBar)
            .Holding({kit::BarLabel(controls.ExpBarText).Named("ExpBarText")})
            .AlignY(0.5f)
            .Named("ExpBar"),
        kit::TimerBar(controls.UpgradeSlider).AlignY(0.5f).Named("UpgradeSlider"),
        kit::PrimaryButton(controls.StartUpgradeButton, "ui.army.upgrade")
            .Holding({kit::Cost(controls.UpgradeCost).Named("UpgradeCost")})
            .Named("StartUpgradeButton"),
        kit::PrimaryButton(controls.CollectUpgradeButton, "ui.army.collect").Named("CollectUpgradeButton"),
    });
}

} // namespace client
