/*
 * Fills the panel of the selected unit by pulling from the scene driver: LoadData reads the
 * selected view afresh and writes its portrait, rank, health, skills and effects, so it has to be
 * called again for a new selection. Skill slots are fixed by the template and switched on or off,
 * while effect icons are made as needed and reused. OpenUnitInfo gathers the same unit's level and
 * experience for the details screen. Initialize must come before OnCreate, which tests whether the
 * player's screens were supplied.
 */
#include "client/battle/ui/BattleUnitInterfacePanel.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/battle/units/UnitView.h"
#include "client/core/assets/ResourceManager.h"
#include "client/core/kit/Kit.h"
#include "client/core/modal/IPlayerScreens.h"
#include "client/core/units/UnitFullInformation.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Element.h"
#include "rules/player/Player.h"

#include <fmt/core.h>

namespace client {

namespace {

// Looked up by the enum's numeric value, so the table must keep the order of EffectType: value 2
// gives Stun. A value beyond the table gives None, and so does a negative one, which the cast
// turns into a huge index.
std::string_view EffectName(EffectType type) {
    static constexpr std::string_view Names[] = {"None",         "Bleed",          "Stun",        "Penetration",
                                                 "Capture",      "Disorientation", "Suppression", "Mark",
                                                 "CallOfHunger", "Reinforcement"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(Names) ? Names[index] : "None";
}

} // namespace

void BattleUnitInterfacePanel::Initialize(BattleLevelManager& battleLevelManager, BattleUIManager&,
                                          IPlayerProvider& playerProvider, IPlayerScreens* playerScreens) {
    _battleLevelManager = battleLevelManager;
    _playerProvider = &playerProvider;
    _playerScreens = playerScreens;
}

void BattleUnitInterfacePanel::OnCreate() {
    Listen(UnitInfoButton->Clicked, &BattleUnitInterfacePanel::OpenUnitInfo);
    // Until the player's screens are there, there is nothing to open.
    UnitInfoButton->GetObject().SetActive(_playerScreens != nullptr);
    for (const auto& toggle : SkillToggles) toggle->Toggle->SetGroup(SkillGroup);
}

void BattleUnitInterfacePanel::LoadData() {
    UnitView* view = _battleLevelManager->SelectedUnitView();
    // With nothing selected the old content stays; BattleUIManager hides the panel in that case.
    if (!view) return;
    const UnitPrototype& prototype = view->Prototype();
    const CombatUnit& unit = *view->State;

    const Sprite* portrait = ResourceManager::LoadUnitIcon(prototype.icon);
    UnitImage->SetSprite(portrait);
    UnitImage->GetObject().SetActive(portrait != nullptr);
    const Sprite* rank = ResourceManager::LoadRankIcon(unit.Rank);
    UnitRank->SetSprite(rank);
    UnitRank->GetObject().SetActive(rank != nullptr);

    // A rank without data has no known maximum.
    const auto upgrade = prototype.GetUpgradeData(unit.Rank);
    // Such a rank reads as, say, 12/0, with a bar that ranges from 0 to 0.
    const int maximum = upgrade ? upgrade->stats.hp : 0;
    UnitHPText->SetText(fmt::format("{}/{}", unit.HP, maximum));
    UnitHPBar->SetRange(0, static_cast<float>(maximum));
    UnitHPBar->SetValue(static_cast<float>(unit.HP));
    UnitArmorBar->GetObject().SetActive(false);

    for (int i = 0; i < std::ssize(SkillToggles); ++i) {
        // Slot and skill share one index: of four slots, a unit with two skills loads 0 and 1,
        // while 2 and 3 are hidden. SelectedSkillId is compared with that same index.
        if (const auto skill = unit.GetSkill(i)) {
            SkillToggles[i]->Load(skill, view->SelectedSkillId == i);
        } else {
            // Off as well, or choosing another skill would switch it off and show it again.
            SkillToggles[i]->Toggle->SetIsOnWithoutNotify(false);
            SkillToggles[i]->GetObject().SetActive(false);
        }
    }

    // Icons are hidden first and then shown one per effect: after a unit with five effects, one
    // with three leaves the last two icons hidden, ready for later use.
    for (Object* child : EffectsGroup->Children()) child->SetActive(false);
    for (std::size_t i = 0; i < unit.Effects.size(); ++i) {
        // Adds one icon when the effects outnumber those made so far. Children is read again
        // below, because the row has just grown.
        if (i >= EffectsGroup->Children().size()) {
            Handle<CatalogImage> made;
            kit::CatalogIcon(made, kit::SmallIcon).Build(*EffectsGroup);
        }
        Object& icon = *EffectsGroup->Children()[i];
        icon.Require<CatalogImage>().LoadImageSync(ResourceManager::LocateEffectIcon(EffectName(unit.Effects[i].Type)));
        icon.SetActive(true);
    }
}

void BattleUnitInterfacePanel::OpenUnitInfo() {
    if (!_battleLevelManager || !_playerScreens) return;
    UnitView* view = _battleLevelManager->SelectedUnitView();
    if (!view) return;

    UnitConfig config;
    const auto player = _playerProvider->Player();
    // Level and experience come from the player's army when it holds this kind of unit. If the
    // army lacks it, the rank and experience of the unit on the field are used; without a player
    // or an army the config keeps its defaults.
    if (player && player->army.has_value()) {
        if (const UnitConfig* owned = player->army.Find(view->State->PrototypeName)) {
            config = *owned;
        } else {
            config.Level = view->State->Rank;
            config.Exp = view->State->Exp;
        }
    }
    const UnitFullInformation unit{
        .Config = config, .InternalName = view->State->PrototypeName, .Prototype = view->State->Prototype};
    _playerScreens->OpenUnitInterfacePanel(unit, _battleLevelManager->IsUnitUnderControl(*view));
}

ui::Element BattleUnitInterfaceTemplate(BattleUnitInterfacePanel& panel) {
    std::vector<ui::Element> skills;
    skills.reserve(BattleUnitInterfacePanel::SkillSlots);
    // The order of this loop gives the slot number that LoadData uses as the skill's index.
    for (int i = 0; i < BattleUnitInterfacePanel::SkillSlots; ++i) {
        skills.push_back(
            ui::Embed<SkillController>(panel.SkillToggles, SkillTemplate).Named(fmt::format("Skill{}", i)));
    }

    const ui::Element portrait =
        kit::Socket(ui::Stack({
                        ui::Picture().Bind(panel.UnitImage).Named("UnitImage"),
                        ui::Picture().Bind(panel.UnitRank).Size(kit::SmallIcon).At(ui::TopLeft),
                    }))
            .Size(kit::LargeIcon);

    const ui::Element health = ui::Column({
        kit::Bar(panel.UnitHPBar, kit::colors::Green).Holding({kit::BarLabel(panel.UnitHPText)}).Named("UnitHP"),
        kit::Bar(panel.UnitArmorBar, kit::colors::Teal).Holding({kit::BarLabel(panel.UnitArmorText)}).Hidden(),
        ui::Row().Bind(panel.EffectsGroup).Named("EffectsGroup"),
    });

    return kit::Hud({
        kit::Board(ui::Row({
                       ui::Column({portrait, health.Width(kit::LargeIcon + kit::WideCard / 2)}),
                       ui::Row(std::move(skills))
                           .Add<ui::ToggleGroup>(panel.SkillGroup)
                           .Bind(panel.SkillsPanel)
                           .Named("SkillsPanel"),
                       kit::IconButton(panel.UnitInfoButton, kit::glyphs::Info).Named("UnitInfoButton"),
                   }))
            .At(ui::BottomLeft),
    });
}

} // namespace client
