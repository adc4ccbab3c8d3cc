/*
 * Lays out the army screen: a row of state toggles, a row of unit type toggles and a two-lane list
 * of unit cards. The builders pass the handles of the screen, toggles and rows to the kit's
 * controls, and the components later set counts, icons and highlights through those same handles.
 */
#include "client/screens/army/ArmyTemplate.h"

#include "client/core/kit/Kit.h"
#include "client/core/units/UnitTypeNames.h"
#include "client/screens/units/UnitUpgradeTemplate.h"

#include <fmt/core.h>

namespace client {

namespace {

// No state is stored here: ArmyFilterToggle derives it from its place among its siblings, so the
// order in which the toggles are listed decides what each one filters.
ui::Element StateToggle(const char* caption) {
    return ui::Embed<ArmyFilterToggle>({}, [caption](ArmyFilterToggle& toggle) {
        return kit::TabButton(toggle.Button, caption, toggle.Image)
            .Holding({kit::Number(toggle.Count).Named("Count")})
            .Flex();
    });
}

ui::Element TypeToggle(const UnitTypeLocalizationItem& mapping) {
    // The mapping is captured by copy, so the builder does not depend on the list that it came
    // from.
    return ui::Embed<ArmyTypeToggle>({}, [mapping](ArmyTypeToggle& toggle) {
        // Unlike a state toggle, this one carries its filter itself, so its place in the row has
        // no effect on it.
        toggle.AssociatedUnitFilter = mapping.Filter;
        return kit::TabButton(toggle.Button, mapping.LocalizedString, toggle.Background)
            .Holding({kit::Number(toggle.Count).Named("Count")})
            .Flex();
    });
}

} // namespace

ui::Element ArmyUnitTemplate(ArmyUnitItem& row) {
    const ui::Element portrait = kit::Socket(kit::Icon(row.Image, kit::MediumIcon).Named("Image"))
                                     .Holding({kit::OnCorner(kit::Medal(row.Rank).Named("Rank"), ui::TopLeft),
                                               kit::OnCorner(kit::Number(row.Count).Named("Count"), ui::BottomRight)});
    return kit::Tappable(
        row.Button,
        kit::Card(
            ui::Row({
                        portrait,
                        ui::Column({
                                       kit::Heading({row.TitleLocalized, kit::ClientText()}).MaxLines(1).Named("Title"),
                                       ui::Embed(row.Upgrade, UnitUpgradeTemplate),
                                   })
                            .Gap(kit::TightGap)
                            .Flex(),
                    })
                .Gap(kit::Gap)));
}

ui::Element ArmyTemplate(ArmyUnitPanel& screen) {
    // Has to be set before the loop below, which makes one toggle per mapping, in the order of the
    // mappings.
    screen.UnitTypeFilter = ArmyTypeFilters();

    std::vector<ui::Element> types;
    types.reserve(screen.UnitTypeFilter.UnitTypeMappings.size());
    for (const auto& mapping : screen.UnitTypeFilter.UnitTypeMappings) types.push_back(TypeToggle(mapping));

    // The state toggles have to stand in the order of the UnitState values, with nothing else
    // between them. Swapping the first two would make the active caption raise the recovery state.
    return kit::Window("ui.army.title",
                       ui::Column({
                                      ui::Row({
                                                  StateToggle("ui.army.state.active"),
                                                  StateToggle("ui.army.state.recovery"),
                                                  StateToggle("ui.army.state.dead"),
                                              })
                                          .Gap(kit::TightGap)
                                          .Named("States"),
                                      ui::Row(types).Gap(kit::TightGap).Named("Types"),
                                      kit::List(screen.ScrollView, ui::TemplateOf(ArmyUnitTemplate),
                                                {.Lanes = 2, .WhenEmpty = "ui.army.empty"})
                                          .Flex()
                                          .Named("ScrollView"),
                                  })
                           .Gap(kit::Gap),
                       kit::WindowSize::Large);
}

} // namespace client
