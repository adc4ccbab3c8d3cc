/*
 * Shows how a battle ended: the win screen lists spoils, losses and the experience gained, the
 * defeat screen lists and counts the losses. Both take their rows from shared pools, keep handles
 * to them and return them at the next Load, before new ones are taken. Experience goes through a
 * list adapter instead, which keeps the models and fills a row's widgets when asked. Leaving runs
 * the callback given to Load, so Load has to come before the click for the button to lead
 * anywhere.
 */
#include "client/battle/ui/BattleWinInterfacePanel.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/kit/Kit.h"
#include "rules/player/Player.h"

#include <fmt/core.h>

#include <algorithm>

namespace client {

namespace {

// Rows that no longer exist are skipped, their handles being empty. The list is cleared at the
// end, since a returned row may be handed out again and must not be returned twice.
template <class Row>
void ReturnAll(engine::Pool<Row>& pool, std::vector<Handle<Row>>& rows) {
    for (const auto& row : rows) {
        if (row) pool.Despawn(*row);
    }
    rows.clear();
}

// A pooled row may come back from another parent or an earlier place, so it is attached anew and
// moved to the end: rows then stand in the order in which they were taken. The handle kept in the
// list is what ReturnAll needs later.
template <class Row>
Row& TakeInto(engine::Pool<Row>& pool, Object& parent, std::vector<Handle<Row>>& rows) {
    Row& row = pool.Spawn();
    row.GetObject().SetParent(parent);
    row.GetObject().SetAsLastSibling();
    rows.emplace_back(row);
    return row;
}

// Kinds that lost nobody get no row, and a missing map counts as an empty one.
void AddLosses(UnitIcon::Pool& pool, Object& parent, std::vector<Handle<UnitIcon>>& rows,
               const Map<std::string, UnitConfigDelta>& unitChanges) {
    for (const auto& [id, change] : unitChanges.OrEmpty()) {
        if (change.DeadCount != 0) TakeInto(pool, parent, rows).Set(id, change.DeadCount);
    }
}

// The content must stay a direct child of this column: BattleWinInterfacePanel::Load hides heading
// and content together through the content's Parent().
ui::Element Section(const char* title, ui::Element content) {
    return ui::Column({kit::Heading(title), content});
}

} // namespace

// Widgets are found by their path of names, so these strings must match the names and the nesting
// in ExpGainTemplate.
ExpGainItemViewsHolder::ExpGainItemViewsHolder(Object& root)
    : RowHolder(root), Icon(Find<ui::Image>("Icon")), ExpBar(Find<SectionSlider>("ProgressBar/ExpBar")),
      LevelText(Find<ui::Text>("ProgressBar/Level/LevelText")), ExpAddedText(Find<ui::Text>("ExpValue")) {}

void UnitExpGainAdapter::ResetItems(std::vector<ExpGainModel> items) {
    // Data is replaced before Reset, because FillHolder reads it by index for the rows that Reset
    // announces.
    Data = std::move(items);
    Reset(static_cast<int>(Data.size()));
}

// The bar is drawn relative to the level's start. With ExpMin 100, ExpMax 300, Exp 250 and a gain
// of 80, the range is 200, the progress 150 and the gain is cut to the 50 left, while the text
// still says +80. Progress past the range leaves a gain of 0, not a negative one.
void UnitExpGainAdapter::FillHolder(ExpGainItemViewsHolder& holder) {
    if (holder.ItemIndex >= std::ssize(Data)) return;
    const ExpGainModel& model = Data[holder.ItemIndex];
    holder.Icon->SetSprite(ResourceManager::LoadUnitIcon(model.IconAddress));
    holder.ExpBar->SetMinValue(0);
    const float range = static_cast<float>(model.ExpMax - model.ExpMin);
    const float progress = static_cast<float>(model.Exp - model.ExpMin);
    holder.ExpBar->SetMaxValue(range);
    holder.ExpBar->Set(0, progress);
    // The gain follows the progress, so it ends at the bar's end at most.
    holder.ExpBar->Set(1, std::min(static_cast<float>(model.ExpAdded), std::max(range - progress, 0.0F)));
    holder.ExpAddedText->SetText(fmt::format("+{}", model.ExpAdded));
    holder.LevelText->SetNumber(model.Level);
}

ui::Element ExpGainTemplate() {
    const ui::Element bar =
        ui::Column(
            {
                ui::Row({kit::Caption("ui.battle.win.level"), kit::Body(kit::Words::Plain("")).Named("LevelText")})
                    .Named("Level"),
                kit::GainBar({}, {kit::colors::Teal, kit::colors::Green}).Height(kit::ThinBar).Named("ExpBar"),
            })
            .Flex()
            .Named("ProgressBar");
    return kit::ListRow({
        ui::Picture().Size(kit::MediumIcon).Named("Icon"),
        bar,
        kit::Heading(kit::Words::Plain("")).Width(kit::NarrowCard / 2).Named("ExpValue"),
    });
}

// Plain pointers are kept, so the pools and providers must outlive the panel. One unit pool serves
// both the units won and the units lost.
void BattleWinInterfacePanel::Initialize(Resource::Pool& resources, UnitIcon::Pool& units,
                                         IConfigProvider& configProvider, IPlayerProvider& playerProvider) {
    _resourcePool = &resources;
    _unitPool = &units;
    _configProvider = &configProvider;
    _playerProvider = &playerProvider;
}

void BattleWinInterfacePanel::OnCreate() {
    Listen(LeaveButton->Clicked, &BattleWinInterfacePanel::OnClickLeaveButton);
    LeaveButton->SetInteractable(true);
}

void BattleWinInterfacePanel::OnClickLeaveButton() {
    // Switched off before the callback, so that a second click cannot run it again while the scene
    // is being left.
    LeaveButton->SetInteractable(false);
    if (_onOk) _onOk();
}

// Fills the screen from scratch, so it can be called again for another result: earlier rows go
// back to their pools first, then spoils, losses and experience are built, and last the empty
// areas are hidden.
void BattleWinInterfacePanel::Load(const RewardData& reward, const Map<std::string, UnitConfigDelta>& unitChanges,
                                   std::function<void()> onOk) {
    _onOk = std::move(onOk);
    ReturnAll(*_resourcePool, _resources);
    ReturnAll(*_unitPool, _unitsGot);
    ReturnAll(*_unitPool, _unitsLost);

    // Experience is taken first and so stands ahead of the resources; for these the upper end of
    // the range is shown.
    if (reward.XP > 0) TakeInto(*_resourcePool, *ResourcesParent, _resources).Set("xp", reward.XP);
    for (const auto& [id, range] : reward.Resources.OrEmpty()) {
        TakeInto(*_resourcePool, *ResourcesParent, _resources).Set(id, range.Max);
    }
    for (const auto& [id, count] : reward.Units.OrEmpty()) {
        TakeInto(*_unitPool, *UnitsGotParent, _unitsGot).Set(id, count);
    }
    AddLosses(*_unitPool, *UnitsLostParent, _unitsLost, unitChanges);

    std::vector<ExpGainModel> experience;
    const auto player = _playerProvider->Player();
    for (const auto& [id, change] : unitChanges.OrEmpty()) {
        const auto* prototype = _configProvider->UnitPrototypes().Find(id);
        // A kind that the config does not know has no thresholds or icon to show, so it gets no
        // experience row, though its losses are still listed.
        if (!prototype) continue;
        // Without an army every kind reads as a fresh one.
        const UnitConfig owned = player ? player->army.OrEmpty().Get(id) : UnitConfig{};
        const auto minimum = (*prototype)->GetExpForLevel(owned.Level);
        const auto maximum = (*prototype)->GetExpForLevel(owned.Level + 1);
        // Missing thresholds fall back to values that let the gain end exactly at the bar's end.
        // With Exp 500, a gain of 40, a minimum of 450 and no maximum, ExpMax is 540: range 90,
        // progress 50, gain 40. With no minimum either, the range is 40 and the gain fills it all.
        experience.push_back({.Exp = owned.Exp,
                              .ExpAdded = change.Exp,
                              .ExpMax = maximum ? *maximum : owned.Exp + change.Exp,
                              .ExpMin = minimum ? *minimum : owned.Exp,
                              .IconAddress = (*prototype)->icon,
                              .Level = owned.Level});
    }
    UnitExpScrollView->ResetItems(std::move(experience));

    // Each area goes with its heading.
    ResourcesParent->Parent()->SetActive(!_resources.empty());
    UnitsGotParent->Parent()->SetActive(!_unitsGot.empty());
    UnitsLostParent->Parent()->SetActive(!_unitsLost.empty());
    // Experience does not count here: a win that brought nothing else still shows the message on
    // the reward page.
    NoSpoilsMessage->SetActive(_resources.empty() && _unitsGot.empty() && _unitsLost.empty());
}

ui::Element BattleWinInterfaceTemplate(BattleWinInterfacePanel& panel) {
    // Spoils and losses beyond the window's room scroll: their amounts keep the kit's size.
    const ui::Element rewards = kit::Scrolling(ui::Column({
        Section("ui.battle.win.reward", kit::Shelf().Bind(panel.ResourcesParent).Named("ResourcesParent")),
        Section("ui.battle.win.units_got", kit::Shelf().Bind(panel.UnitsGotParent).Named("UnitsGotParent")),
        Section("ui.battle.units_lost", kit::Shelf().Bind(panel.UnitsLostParent).Named("UnitsLostParent")),
        kit::Message("ui.battle.win.no_spoils").Bind(panel.NoSpoilsMessage).Named("NoSpoilsMessage"),
    }));
    const ui::Element experience = kit::List(panel.UnitExpScrollView, ui::TemplateOf(ExpGainTemplate()),
                                             {.WhenEmpty = "ui.battle.win.no_experience"})
                                       .Height(3 * kit::LargeIcon)
                                       .Named("UnitExpScrollView");

    // Tabs and pages are two separate lists, so their order has to agree: the reward tab and page
    // come first, the experience ones second. Active and inactive looks share the same paddings,
    // so a tab's caption keeps its place when it is chosen.
    const ui::Element tabs = ui::Embed<BattleWinInterfaceTabs>(panel.Tabs, [=](BattleWinInterfaceTabs& group) {
        const ui::Insets paddings{kit::Gap + kit::TightGap, kit::TightGap};
        group.ActiveTabOptions = {.Left = {.Background = kit::sprites::TabOnLeft, .Paddings = paddings},
                                  .Default = {.Background = kit::sprites::TabOn, .Paddings = paddings},
                                  .Right = {.Background = kit::sprites::TabOnRight, .Paddings = paddings},
                                  .TextColor = kit::colors::White};
        group.InactiveTabOptions = {.Left = {.Background = kit::sprites::TabOffLeft, .Paddings = paddings},
                                    .Default = {.Background = kit::sprites::TabOff, .Paddings = paddings},
                                    .Right = {.Background = kit::sprites::TabOffRight, .Paddings = paddings},
                                    .TextColor = kit::colors::Brass};
        const auto tab = [&group](const char* name, const kit::Words& caption) {
            // The caption is captured by copy, so the inner builder does not depend on the
            // argument outliving this call.
            return ui::Embed<BattleWinInterfaceTab>(
                       group.Tabs,
                       [caption](BattleWinInterfaceTab& own) {
                           return ui::Stack({
                                                ui::Element()
                                                    .Background(kit::sprites::TabOff)
                                                    .Anchors()
                                                    .Bind(own.References.Background)
                                                    .Named("Background"),
                                                ui::Row({caption.In(kit::styles::Button).Bind(own.References.Title)})
                                                    .Centered()
                                                    .Bind(own.References.LayoutGroup)
                                                    .Named("LayoutGroup"),
                                            })
                               .Height(kit::TouchSize);
                       })
                .Flex()
                .Named(name);
        };
        return ui::Column({
            ui::Row({
                kit::IconButton(group.PrevButton, kit::glyphs::Left).Named("PrevButton"),
                ui::Row(
                    {tab("RewardTab", "ui.battle.win.reward_tab"), tab("ExperienceTab", "ui.battle.win.experience")})
                    .Flex(),
                kit::IconButton(group.NextButton, kit::glyphs::Right).Named("NextButton"),
            }),
            ui::Stack({rewards.Bind(group.Pages), experience.Bind(group.Pages)}),
        });
    });
    return kit::Notice(
        "ui.battle.win.title",
        ui::Column({
            ui::Picture("Sprites/Icon/victory").Height(kit::LargeIcon).Centered(),
            tabs,
            kit::ButtonRow({kit::PrimaryButton(panel.LeaveButton, "ui.battle.leave").Named("LeaveButton")}),
        }));
}

void BattleDefeatInterfacePanel::OnCreate() {
    Listen(LeaveButton->Clicked, &BattleDefeatInterfacePanel::OnClickLeaveButton);
    LeaveButton->SetInteractable(true);
}

void BattleDefeatInterfacePanel::OnClickLeaveButton() {
    LeaveButton->SetInteractable(false);
    if (_onOk) _onOk();
}

// A missing map and an empty one differ: the empty one writes a count of 0, the missing one leaves
// the number untouched. The total is summed over the map and not over the rows, which AddLosses
// makes for nonzero counts alone.
void BattleDefeatInterfacePanel::Load(const Map<std::string, UnitConfigDelta>& unitChanges,
                                      std::function<void()> onOk) {
    _onOk = std::move(onOk);
    ReturnAll(*_unitPool, _unitsLost);
    if (unitChanges.has_value()) {
        AddLosses(*_unitPool, *UnitsParent, _unitsLost, unitChanges);
        // Summed in 64 bits: no set of 32-bit counts can overflow it.
        long long losses = 0;
        for (const auto& [id, change] : *unitChanges) losses += change.DeadCount;
        LossesCount->SetNumber(losses);
    }
    // Here the shelf itself is switched and not its parent, which is the column that also holds
    // the message, the count and the leave button.
    UnitsParent->SetActive(!_unitsLost.empty());
}

ui::Element BattleDefeatInterfaceTemplate(BattleDefeatInterfacePanel& panel) {
    return kit::Notice(
        "ui.battle.defeat.title",
        ui::Column({
            ui::Picture("Sprites/Icon/defeat").Height(kit::LargeIcon).Centered(),
            kit::Message("ui.battle.defeat.desc"),
            ui::Row({kit::Body("ui.battle.units_lost"), kit::Heading(panel.LossesCount).Named("LossesCount")})
                .Centered(),
            kit::Shelf().Bind(panel.UnitsParent).Named("UnitsParent"),
            kit::ButtonRow({kit::PrimaryButton(panel.LeaveButton, "ui.battle.leave").Named("LeaveButton")}),
        }));
}

} // namespace client
