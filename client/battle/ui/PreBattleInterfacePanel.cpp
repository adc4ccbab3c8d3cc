/*
 * Runs the unit picker shown before a battle. The panel asks its provider for a filtered list of
 * units, copies it into the list adapter, and the adapter hands each visible row its entry. A
 * click on a row asks the level manager to place a unit; the manager's UnitAdded and UnitRemoved
 * events then bring the counters of the rows and the panel up to date. Initialize has to run
 * before a row or the panel is enabled, because OnEnable subscribes through the manager.
 */
#include "client/battle/ui/PreBattleInterfacePanel.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/core/assets/ResourceManager.h"
#include "client/core/kit/Kit.h"
#include "client/core/units/UnitTypeNames.h"

#include <fmt/core.h>

namespace client {

void PrebattleUnitItem::OnCreate() {
    // The handler can't wait for the placement, so the task is detached; OnClick itself shows a
    // refusal.
    Listen(SpawnButton->Clicked, [this] { OnClick(GridSide::Player).Forget(); });
    Listen(SpawnButton->onRightClick, [this] { OnClick(GridSide::Enemy).Forget(); });
}

void PrebattleUnitItem::OnEnable() {
    // The unit in the event is ignored: each row recounts its own kind from the grid, whichever
    // unit came or went.
    ListenWhileEnabled(_battleLevelManager->UnitAdded, [this](UnitView&) { UpdateUnitCount(); });
    ListenWhileEnabled(_battleLevelManager->UnitRemoved, [this](UnitView&) { UpdateUnitCount(); });
}

void PrebattleUnitItem::LoadData(const UnitFullInformation& info) {
    _info = info;
    // Runs before the visibility checks below, since one of them reads the text that this sets.
    UpdateUnitCount();
    Rank->SetSprite(ResourceManager::LoadRankIcon(info.Config.Level));
    RankBorder->SetSprite(ResourceManager::LoadRankBorder(info.Config.Level));
    Image->SetSprite(info.Prototype ? ResourceManager::LoadUnitIcon(info.Prototype->icon) : nullptr);
    Count->GetObject().SetActive(!Count->GetText().empty());
    // A level whose icon comes back null hides the image rather than showing an empty one; the
    // border below works the same way.
    Rank->GetObject().SetActive(Rank->GetSprite() != nullptr);
    RankBorder->GetObject().SetActive(RankBorder->GetSprite() != nullptr);
}

void PrebattleUnitItem::UpdateUnitCount() {
    if (!_info) return;
    const int placed = _battleLevelManager->playerGridView->GetUnitsCount(_info->InternalName);
    // Shows what is left to place against all the living: with 10 alive and 3 on the player's grid
    // it reads "7/10". Units on the enemy's grid are not subtracted.
    Count->SetText(fmt::format("{}/{}", _info->Config.AliveCount - placed, _info->Config.AliveCount));
}

Task<> PrebattleUnitItem::OnClick(GridSide side) {
    if (!_info) co_return;
    const bool placed = co_await _battleLevelManager->TryPlaceUnit(*_info, side);
    if (!placed) OnPlaceUnitFail();
}

void PrebattleUnitItem::OnPlaceUnitFail() {
    // Stops the flash of an earlier refusal, so that two tweens don't write the same colour and
    // scale at once.
    _failure.Kill();
    Object& count = Count->GetObject();
    // Both tweens are inserted at 0 and so run together for 0.3 seconds: the count fades from red
    // to white while it shrinks from 1.2 to its normal size. Each step tests its handle before it
    // writes.
    _failure = Tween::Sequence(*this)
                   .Insert(0, Tween::FromTo(
                                  *this,
                                  [text = Count](Color color) {
                                      if (text) text->SetColor(color);
                                  },
                                  Color{1, 0, 0, 1}, Color{1, 1, 1, 1}, 0.3f))
                   .Insert(0, Tween::FromTo(
                                  *this,
                                  [object = Handle<Object>(count)](Vec2 scale) {
                                      if (object) object->SetLocalScale(scale);
                                  },
                                  Vec2(1.2f), Vec2(1), 0.3f));
}

ui::Element PrebattleUnitTemplate(PrebattleUnitItem& item) {
    const ui::Element face = kit::Card(ui::Stack({
        kit::Socket(ui::Picture().Bind(item.Image).Named("Image")).Size(kit::LargeIcon),
        ui::Stack({ui::Picture().Bind(item.RankBorder), ui::Picture().Bind(item.Rank)})
            .Size(kit::SmallIcon)
            .At(ui::TopLeft),
        kit::Number(item.Count).Named("Count").At(ui::Bottom),
    }));
    return kit::Tappable<ButtonInputButtonDifferentiated>(item.SpawnButton, face).Width(kit::NarrowCard);
}

void UnitListAdapter::FillHolder(UnitListItemViewsHolder& holder) {
    // An index past the end of Data leaves the row as it was. The signed size keeps the comparison
    // between signed numbers.
    if (holder.ItemIndex < std::ssize(Data)) holder.Behaviour->LoadData(Data[holder.ItemIndex]);
}

void PreBattleInterfacePanel::Initialize(BattleLevelManager& battleLevelManager, PreBattleArmyProvider& armyProvider) {
    _battleLevelManager = battleLevelManager;
    // Kept as a plain pointer, so the provider must outlive the panel's use of it.
    _armyProvider = &armyProvider;
}

void PreBattleInterfacePanel::OnEnable() {
    ListenWhileEnabled(StartBattleButton->Clicked, [this] { OnClickBattleStart(); });
    ListenWhileEnabled(UnitsCategoryButton->Selected, [this](const UnitFilter& filter) { ReloadUnitList(filter); });
    ListenWhileEnabled(_battleLevelManager->UnitAdded, [this](UnitView&) { UpdatePlayerUnitsCount(); });
    ListenWhileEnabled(_battleLevelManager->UnitRemoved, [this](UnitView&) { UpdatePlayerUnitsCount(); });
}

void PreBattleInterfacePanel::LoadData() {
    const bool isDefenders = _battleLevelManager->GetLevelType() == LevelType::Defenders;
    StartBattleTextLocalized->SetReferenceKey(isDefenders ? "ui.battle.defenders.start" : "ui.battle.start");
    UpdatePlayerUnitsCount();
    // Opens with the empty filter, which also sets the list and the category count for the first
    // time.
    ReloadUnitList(UnitFilter::Empty);
}

void PreBattleInterfacePanel::ReloadUnitList(const UnitFilter& filter) {
    _currentProvider = _armyProvider;
    // The filter rebuilds the provider's units, so it must come before Units and Count are read.
    _currentProvider->ApplyFilter(filter);
    // Data is a copy and must be in place before Reset, because FillHolder reads the rows from it.
    ArmyUnitsSlider->Data = _currentProvider->Units();
    ArmyUnitsSlider->Reset(_currentProvider->Count());
    UnitsCategoryButton->Count->SetNumber(_currentProvider->Count());
}

void PreBattleInterfacePanel::UpdatePlayerUnitsCount() {
    const auto& encounter = _battleLevelManager->Encounter;
    if (!encounter) return;
    // Units that the encounter itself brings to the player's side don't count as placed: 5 views
    // on the grid with 2 from the encounter give 3. Without an encounter the counter keeps its old
    // text.
    const auto placed =
        std::ssize(_battleLevelManager->playerGridView->UnitViews) - std::ssize(encounter->PlayerUnits.OrEmpty());
    UnitsCounter->SetText(fmt::format("{}/{}", placed, encounter->playerSlots));
}

void PreBattleInterfacePanel::OnClickBattleStart() {
    if (_battleLevelManager->GetLevelType() == LevelType::Defenders) {
        _battleLevelManager->SaveDefenders();
    } else {
        _battleLevelManager->StartBattle();
    }
}

ui::Element PreBattleInterfaceTemplate(PreBattleInterfacePanel& panel) {
    // The width holds four cards and the three gaps between them; further kinds are reached by
    // scrolling sideways.
    const ui::Element list = kit::List(panel.ArmyUnitsSlider, ui::TemplateOf(PrebattleUnitTemplate),
                                       {.Direction = ui::Horizontal, .WhenEmpty = "ui.battle.no_units"})
                                 .Width(4 * kit::NarrowCard + 3 * kit::Gap)
                                 .Named("ArmyUnitsSlider");

    return kit::Hud({
        kit::Board(
            ui::Row({
                kit::CategoryButton(panel.UnitsCategoryButton, ArmyTypeFilters()).Named("UnitsCategoryButton"),
                list,
                ui::Column({
                    kit::Amount(kit::Icon("Sprites/Icon/army"), panel.UnitsCounter).Named("UnitsCounter"),
                    kit::PrimaryButton(panel.StartBattleButton, {panel.StartBattleTextLocalized, "ui.battle.start"})
                        .Named("StartBattleButton"),
                }),
            }))
            .At(ui::Bottom),
    });
}

} // namespace client
