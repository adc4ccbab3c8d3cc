/*
 * Lays out the unit window and binds its elements to the handles of UnitInterfacePanel, through
 * which the panel can fill them later. The portrait and stats stand in a side column; beside it
 * are the skill list, the preview of a skill and the rank upgrade. Each resistance row first adds
 * its own entry to the panel's Resists and then binds to it, so building the tree also decides
 * what that list holds and in which order. No unit's data is read here.
 */
#include "client/screens/units/UnitInterfaceTemplate.h"

#include "client/core/kit/Kit.h"
#include "client/screens/units/MiniBattleView.h"
#include "client/screens/units/UnitSkillToggle.h"
#include "client/screens/units/UnitUpgradeTemplate.h"

namespace client {

namespace {

// Binds just the two handles of a skill's row; which skill it stands for arrives later through
// UnitSkillToggle::LoadData.
ui::Element SkillToggleTemplate(UnitSkillToggle& row) {
    return kit::Selectable(row.Toggle, kit::Socket(kit::CatalogIcon(row.Image).Named("Image")));
}

// The row binds to the Count of the entry added one line earlier, so the damage type and its text
// cannot get out of step. The name serves both as the text key and as the element's name.
ui::Element Resist(UnitInterfacePanel& screen, DamageType type, const char* name) {
    screen.Resists.push_back({.DamageType = type});
    return kit::Stat(name, screen.Resists.back().Count).Named(name);
}

} // namespace

ui::Element UnitInterfaceTemplate(UnitInterfacePanel& screen) {
    // Room for the five Resist calls below. Each row refers to a Count inside the vector, and
    // growing it between two calls would move the earlier entries away from their rows.
    screen.Resists.reserve(5);
    const ui::Element portrait = kit::Socket(kit::Icon(screen.Image, kit::LargeIcon).Named("Image"))
                                     .Holding({kit::OnCorner(kit::Medal(screen.Rank).Named("Rank"), ui::TopLeft)})
                                     .AlignX(0.5f);
    // The stats scroll by themselves, so the portrait above them stays in view. Braced lists are
    // evaluated from left to right, which puts Resists in the order of the rows: Bullet first,
    // Flame last.
    const ui::Element stats = kit::Scrolling(ui::Column({
        kit::Stat("ui.unit.hp", screen.HP).Named("HP"),
        kit::Stat("ui.unit.armor", screen.Armor).Named("Armor"),
        kit::Stat("ui.unit.agility", screen.Agility).Named("Agility"),
        kit::Stat("ui.unit.cover", screen.Cover).Named("Cover"),
        kit::Divider().Bind(screen.ResistsDivider),
        Resist(screen, DamageType::Bullet, "ui.unit.resist.bullet"),
        Resist(screen, DamageType::Crush, "ui.unit.resist.crush"),
        Resist(screen, DamageType::Explosion, "ui.unit.resist.explosion"),
        Resist(screen, DamageType::Stab, "ui.unit.resist.stab"),
        Resist(screen, DamageType::Flame, "ui.unit.resist.flame"),
    }));
    // The picture has the fixed size that MiniBattleView states for what it draws, and the column
    // of texts takes the width that is left.
    const ui::Element preview = ui::Row({
        ui::Column({
                       kit::Heading({screen.SkillPreviewTitleLocalized, kit::ClientText()}).Named("SkillPreviewTitle"),
                       kit::Stat("ui.unit.skill.damage", screen.SkillPreviewDamage).Named("SkillPreviewDamage"),
                       kit::Stat("ui.unit.skill.accuracy", screen.SkillPreviewAccuracy).Named("SkillPreviewAccuracy"),
                       kit::Stat("ui.unit.skill.critical", screen.SkillPreviewCritical).Named("SkillPreviewCritical"),
                       kit::Stat("ui.unit.skill.cooldown", screen.SkillPreviewCooldown).Named("SkillPreviewCooldown"),
                       ui::Row({kit::Body("ui.unit.skill.type").Flex(),
                                kit::CatalogIcon(screen.SkillPreviewDamageType, kit::SmallIcon)}),
                   })
            .Gap(kit::TightGap)
            .Flex(),
        ui::Picture()
            .Bind(screen.SkillPreview)
            .Size(MiniBattleView::PictureWidth, MiniBattleView::PictureHeight)
            .Named("SkillPreview"),
    });
    // The toggle group sits on the panel around the list, not on the rows, which join it as they
    // are loaded. The list's height is one icon with a gap above and below it.
    const ui::Element skills = ui::Column({
                                              kit::List(screen.SkillsScrollRect, ui::TemplateOf(SkillToggleTemplate),
                                                        {.Direction = ui::Horizontal, .IsBare = true})
                                                  .Height(kit::MediumIcon + 2 * kit::Gap)
                                                  .Named("SkillsScrollRect"),
                                              kit::Panel(preview),
                                          })
                                   .Add<ui::ToggleGroup>(screen.ToggleGroup)
                                   .Bind(screen.SkillsInformationPanel)
                                   .Named("SkillsInformationPanel");

    // The side column keeps its width and the right one takes the rest. The spacer pushes the
    // upgrade controls to the bottom, whatever the height of the skills above.
    return kit::Window(
        {screen.TitleLocalized, kit::ClientText()},
        ui::Row(
            {
                ui::Column({portrait, stats.Flex()}).Gap(kit::Gap).Width(kit::SideColumn),
                ui::Column({skills, ui::Spacer(), ui::Embed(screen.Upgrade, UnitUpgradeTemplate)}).Gap(kit::Gap).Flex(),
            })
            .Gap(kit::WideGap),
        kit::WindowSize::Wide);
}

} // namespace client
