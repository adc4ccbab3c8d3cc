/*
 * Fills and lays out the windows that describe a building and offer its next level. Opening one
 * creates the modal, loads the building into it and then shows it. Both windows share the header
 * and a fixed set of advantage rows, which are filled from the building's level data and compared
 * with the next level when upgrading. The upgrade window also shows costs and any unmet
 * precondition, and loads itself again when the upgrade config changes. Its button checks workers
 * first, then resources, and may ask the player to pay in special currency before the request is
 * sent.
 */
#include "client/land/screens/ConstructionInfoInterface.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/kit/Bars.h"
#include "client/core/kit/Buttons.h"
#include "client/core/kit/Counters.h"
#include "client/core/kit/Lists.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/kit/Texts.h"
#include "client/core/modal/Questions.h"
#include "client/core/modal/UIManagerBase.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/core/text/LocalizationConst.h"
#include "client/core/widgets/Advantage.h"
#include "client/core/widgets/ResourceCostComponent.h"
#include "client/land/aspects/Upgradable.h"
#include "client/land/constructions/Construction.h"
#include "client/land/level/LandLevelManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "protocol/messages/Requests.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/config/IConfigProvider.h"
#include "rules/config/UnitPrototype.h"
#include "rules/player/Player.h"
#include "rules/preconditions/Preconditions.h"

namespace client {

namespace {

/// The last level that has that kind of data.
template <class Select>
Ref<const ConstructionUpgradeData> BestLevel(const ConstructionPrototype& prototype, Select select) {
    // Later matches overwrite earlier ones: if only levels 2 and 4 have the data, level 4 is
    // returned, even if its numbers are smaller. With no match the result is null.
    Ref<const ConstructionUpgradeData> best;
    for (const auto& level : prototype.upgrades.OrEmpty()) {
        if (level && select(*level)) best = level;
    }
    return best;
}

/// Fills the rows in order; false once they have run out.
class RowFiller {
public:
    // Keeps a reference to the screen's rows, so a filler is meant to live no longer than one
    // load. A new filler starts again at the first row.
    explicit RowFiller(std::array<Handle<Advantage>, ConstructionInfoInterface::AdvantageRows>& rows) : _rows(rows) {}

    // Stops at an unbound row as well as at the end and does not step past it, so every later call
    // returns null too and the remaining data is dropped.
    Advantage* Next() {
        if (_next >= _rows.size() || !_rows[_next]) return nullptr;
        Advantage& row = *_rows[_next++];
        row.SetActive(true);
        return &row;
    }

    // With current 100, next 150 and max 400, the text gets 100 and a gain of 50, and the bar
    // shows parts of 100 and 50 out of 400. Without diff the second part is 0; the gain is still
    // passed to the text, next to the flag that says whether a comparison is wanted.
    void Bar(const char* label, std::string_view resource, const Sprite* icon, int current, int next, int max,
             bool diff) {
        Advantage* row = Next();
        if (!row) return;
        row->ChangeMode(Advantage::AdvantageMode::ProgressBar);
        row->Icon->SetSprite(icon);
        row->LabelLocalized->SetReferenceKey(label);
        // Labels that speak of a resource take its localized name as their variable; the healer's
        // bars pass no resource and skip this.
        if (!resource.empty()) {
            row->LabelLocalized->String.SetVariable("0", LocalizationConst::CollectionClient,
                                                    "resource." + std::string(resource));
        }
        const int gain = next - current;
        row->TextLocalized->SetReferenceKey("ui.advantage.value");
        row->TextLocalized->String.SetVariable("0", diff);
        row->TextLocalized->String.SetVariable("1", current);
        row->TextLocalized->String.SetVariable("2", gain);
        // The upper end is at least 1, so the bar keeps a range even when no level has a value
        // above 0.
        row->LoadProgressBar(0, std::max(max, 1), {static_cast<float>(current), static_cast<float>(diff ? gain : 0)});
    }

    void Icons(const char* label, const Sprite* icon, const std::vector<std::string>& paths) {
        Advantage* row = Next();
        if (!row) return;
        row->ChangeMode(Advantage::AdvantageMode::Icons);
        row->Icon->SetSprite(icon);
        row->LabelLocalized->SetReferenceKey(label);
        row->TextLocalized->SetReferenceKey("");
        row->LoadIcons(paths);
    }

    // Rows are reused between loads, so those an earlier building filled have to be hidden when
    // this one needs fewer.
    void HideRest() {
        for (std::size_t i = _next; i < _rows.size(); ++i) {
            if (_rows[i]) _rows[i]->SetActive(false);
        }
    }

private:
    std::array<Handle<Advantage>, ConstructionInfoInterface::AdvantageRows>& _rows;
    std::size_t _next = 0;
};

} // namespace

// Remembers the building that Refresh and the upgrade click act on later. The level is passed in
// because the upgrade window shows the coming one. The prototype is dereferenced here, so both
// Load methods test it first.
void ConstructionInfoInterface::LoadHeader(client::Construction& construction, int level) {
    Construction = construction;
    Icon->SetSprite(ResourceManager::LoadConstructionIcon(construction.Prototype->icon));
    TitleLocalized->String.SetVariable("0", LocalizedString(construction.NameTable, construction.NameKey));
    TitleLocalized->String.SetVariable("1", level);
}

void ConstructionInfoInterface::Load(client::Construction& construction) {
    if (!construction.Prototype) return;
    LoadHeader(construction, construction.Level);
    DescriptionLocalized->SetReferenceKey(construction.Prototype->desc);
    LoadAdvantages(construction, *construction.Prototype, false);
}

// The order of the blocks below is the order of the rows on screen. When a building has more to
// tell than there are rows, the last blocks are the ones cut short.
void ConstructionInfoInterface::LoadAdvantages(const client::Construction& construction,
                                               const ConstructionPrototype& prototype, bool diff) {
    RowFiller rows(Advantages);
    const auto current = construction.CurrentLevelUpgradeData();
    if (!current) {
        rows.HideRest();
        return;
    }
    // At the highest level there is no next one, so the current level takes its place and each
    // gain comes out as 0.
    const auto nextOrCurrent = construction.NextLevelUpgradeData() ? construction.NextLevelUpgradeData() : current;
    const auto& prototypes = _gameController->ConfigProvider().ConstructionPrototypes();

    // Lists the buildings that the next headquarters level opens. With b_hq at level 3, a building
    // whose first level requires b_hq level 4 is shown; one that requires 3 or 5 is not.
    if (diff && construction.Type == "b_hq") {
        std::vector<std::string> icons;
        for (const auto& [id, other] : prototypes.OrEmpty()) {
            const auto first = other ? other->GetUpgradeData(1) : nullptr;
            if (!first) continue;
            for (const auto& precondition : first->Preconditions.OrEmpty()) {
                const auto* needs = dynamic_cast<const ConstructionPrecondition*>(precondition.get());
                if (needs && needs->ConstructionType == "b_hq" && needs->Level == construction.Level + 1) {
                    icons.push_back(ResourceManager::LocateConstructionIcon(other->icon));
                    // One matching precondition is enough; going on could list the same building
                    // twice.
                    break;
                }
            }
        }
        rows.Icons("ui.advantage.allow_construction", ResourceManager::LoadAdvantageIcon("info_hq"), icons);
    }
    if (current->Producer) {
        const auto best = BestLevel(prototype, [](const auto& level) { return level.Producer != nullptr; });
        // Reads either the limit or the produced amount of one resource, with 0 for a level that
        // is missing or has no Producer. The next level may lack one even though the current level
        // has it.
        const auto of = [](const Ref<const ConstructionUpgradeData>& level, bool limit, const std::string& resource) {
            if (!level || !level->Producer) return 0;
            return (limit ? level->Producer->limit : level->Producer->resources).Get(resource);
        };
        // Each resource takes two rows, limit and then production. The loop runs over the current
        // level, so a resource that first appears at the next level gets no bar yet.
        for (const auto& [resource, amount] : current->Producer->resources.OrEmpty()) {
            const Sprite* icon = ResourceManager::LoadResourceIcon(resource);
            rows.Bar("ui.advantage.limit", resource, icon, of(current, true, resource),
                     of(nextOrCurrent, true, resource), of(best, true, resource), diff);
            rows.Bar("ui.advantage.produce", resource, icon, amount, of(nextOrCurrent, false, resource),
                     of(best, false, resource), diff);
        }
    }
    if (current->Healer) {
        const auto best = BestLevel(prototype, [](const auto& level) { return level.Healer != nullptr; });
        // These two give 0 for a level without a Healer, so the bars need no null tests of their
        // own.
        const auto slots = [](const auto& level) { return level && level->Healer ? level->Healer->HealSlots : 0; };
        const auto time = [](const auto& level) { return level && level->Healer ? level->Healer->HealTime : 0; };
        rows.Bar("ui.advantage.heal_slots", {}, ResourceManager::LoadAdvantageIcon("info_healslot"), slots(current),
                 slots(nextOrCurrent), slots(best), diff);
        rows.Bar("ui.advantage.heal_speed", {}, ResourceManager::LoadAdvantageIcon("info_healspeed"), time(current),
                 time(nextOrCurrent), time(best), diff);
    }
    if (diff && current->Trainer) {
        std::vector<std::string> icons;
        const auto& units = _gameController->ConfigProvider().UnitPrototypes();
        // Shows the units of the next level, or of the current one when the next has no Trainer.
        const auto& trainer = nextOrCurrent->Trainer ? nextOrCurrent->Trainer : current->Trainer;
        for (const auto& unit : trainer->UnitList.OrEmpty()) {
            const auto unitPrototype = units.Get(unit);
            // A unit unknown to the config still gets the default icon, so the number of icons
            // matches the unit list.
            icons.push_back(unitPrototype ? ResourceManager::LocateUnitIcon(unitPrototype->icon)
                                          : std::string(ResourceManager::DefaultIconPath));
        }
        rows.Icons("ui.advantage.train_units", ResourceManager::LoadAdvantageIcon("info_units"), icons);
    }
    if (current->Storage) {
        const auto best = BestLevel(prototype, [](const auto& level) { return static_cast<bool>(level.Storage); });
        for (const auto& [resource, amount] : *current->Storage) {
            rows.Bar("ui.advantage.store", resource, ResourceManager::LoadResourceIcon(resource), amount,
                     nextOrCurrent->Storage.Get(resource), best ? best->Storage.Get(resource) : 0, diff);
        }
    }
    rows.HideRest();
}

void ConstructionUpgradeInterface::Initialize(GameController& gameController, INetworkManager& networkManager,
                                              UIManagerBase& uiManager, LandLevelManager& landLevelManager) {
    ConstructionInfoInterface::Initialize(gameController);
    _networkManager = &networkManager;
    _uiManager = &uiManager;
    _landLevelManager = &landLevelManager;
}

void ConstructionUpgradeInterface::OnCreate() {
    Listen(UpgradeButton->Clicked, &ConstructionUpgradeInterface::OnUpgradeClick);
}

// The listener is attached only here, and only if a building is already set. That is why the
// window has to be loaded before it is shown.
void ConstructionUpgradeInterface::OnEnable() {
    if (Construction && Construction->Upgradable) {
        ListenWhileEnabled(Construction->Upgradable->UpgradeConfigChanged, [this] { Refresh(); });
    }
}

// Runs the full Load again, so the lock, the button, the rows and the costs all follow the changed
// config together.
void ConstructionUpgradeInterface::Refresh() {
    if (Construction) Load(*Construction);
}

// Shows the building as it will be, with the title one level up: a building at level 3 is headed
// as level 4.
void ConstructionUpgradeInterface::Load(client::Construction& construction) {
    if (!construction.Prototype) return;
    LoadHeader(construction, construction.Level + 1);
    // An empty config stands in for a missing one, so IsUpgrading can be asked below without a
    // null test.
    const auto config = construction.Upgradable && construction.Upgradable->Config() ? construction.Upgradable->Config()
                                                                                     : MakeRef<UpgradeConfig>();
    const auto next = construction.NextLevelUpgradeData();
    const bool isLocked = CheckIsLockedAndLocalize(next.get());
    // There are three outcomes: locked shows the reason and no button, unlocked but already
    // upgrading shows neither, and otherwise the button appears. Setting it interactable also
    // undoes the disabling done by an earlier click.
    BlockedPanel->SetActive(isLocked);
    UpgradeButton->SetInteractable(!isLocked);
    UpgradeButton->SetActive(!isLocked && !config->IsUpgrading());
    LoadAdvantages(construction, *construction.Prototype, true);
    LoadResourcesCost(construction);
}

// Returns true when the upgrade is not possible. A missing next level counts as locked, but
// without a precondition to explain it. Of several unmet preconditions only the first is put into
// words.
bool ConstructionUpgradeInterface::CheckIsLockedAndLocalize(const ConstructionUpgradeData* buildData) {
    LocalizedString& output = BlockReason->String;
    output.SetKey("");
    if (!buildData) return true;
    const auto unmet = _gameController->GetUnmetPreconditions(buildData->Preconditions).OrEmpty();
    if (unmet.empty()) return false;
    _gameController->PreconditionProcessor().LocalizePrecondition(output, unmet.front(), *_gameController);
    return true;
}

void ConstructionUpgradeInterface::LoadResourcesCost(const client::Construction& construction) {
    const auto next = construction.NextLevelUpgradeData();
    if (!next) return;
    std::size_t i = 0;
    for (const auto& [resource, amount] : next->Cost.OrEmpty()) {
        // The index keeps counting past the last cell, so surplus costs are dropped and the hiding
        // loop below has nothing to do. With four cells and two costs, cells 2 and 3 are hidden.
        if (i < Resources.size()) Resources[i]->SetOrHide(resource, amount);
        ++i;
    }
    for (; i < Resources.size(); ++i) Resources[i]->SetActive(false);
    TimeCost->SetOrHide("time", next->Time);
}

// The button is disabled before the first wait, so a second click cannot start another upgrade
// while a question is open. Each path where the player declines enables it again.
Task<> ConstructionUpgradeInterface::OnUpgradeClick() {
    UpgradeButton->SetInteractable(false);
    if (!Construction) co_return;
    const auto next = Construction->NextLevelUpgradeData();
    if (!next) co_return;

    const auto player = _gameController->Player();
    // Workers are checked before resources, so the player is not asked to pay for an upgrade that
    // nobody is free to build. With one free worker and two needed, the question is shown and
    // nothing is sent, whatever the answer.
    if (player && _gameController->Logic().GetFreeWorkersCount(*player) < next->Workers) {
        if (co_await ShowNotEnoughWorkersModal(*_uiManager, next->Workers)) {
            // The open windows are closed before the land is made to show the buildings that keep
            // the workers busy.
            _uiManager->CloseAllModals();
            co_await _landLevelManager->ShowConstructionThatUseWorkers();
        } else {
            UpgradeButton->SetInteractable(true);
        }
        co_return;
    }

    const Amounts missing = player ? player->GetMissingResources(next->Cost) : Amounts{};
    if (!missing.OrEmpty().empty()) {
        // The price covers only what is missing, not the whole cost. Declining leaves the window
        // open and usable.
        if (const auto price = _gameController->Logic().ConvertResourcesToSpecialCurrency(missing)) {
            if (!co_await OpenSpendSpecialsConfirmInterfaceAsync(*_uiManager, missing, *price)) {
                UpgradeButton->SetInteractable(true);
                co_return;
            }
            // The true flag tells the server that special currency may be spent, so it is sent
            // only after the player has agreed to the price.
            SendUpgrade(true);
        }
    } else {
        SendUpgrade(false);
    }
    _uiManager->CloseModal(GetObject());
}

// Sends the level to be reached, not the present one: a building at level 3 asks for 4.
// Construction must be set, which OnUpgradeClick has checked.
void ConstructionUpgradeInterface::SendUpgrade(bool isSpecialsSpendAllowed) {
    _networkManager->SendRequest(ConstructionUpgradeRequest{.ConstructionId = Construction->Id,
                                                            .Level = Construction->Level + 1,
                                                            .IsSpecialsSpendAllowed = isSpecialsSpendAllowed});
}

namespace {

ui::Element Header(ConstructionInfoInterface& screen) {
    // The title's variables 0 and 1, the building's name and its level, are filled by LoadHeader.
    return ui::Row({kit::Icon(screen.Icon, kit::LargeIcon),
                    kit::Heading({screen.TitleLocalized, "ui.construction.title"}).Flex()})
        .Centered()
        .Gap(kit::TightGap);
}

// Makes one element for each advantage handle of the screen. The handles are passed by reference
// to the screen's own array, the same one RowFiller later walks.
std::vector<ui::Element> AdvantageRows(ConstructionInfoInterface& screen) {
    std::vector<ui::Element> rows;
    rows.reserve(screen.Advantages.size());
    for (auto& row : screen.Advantages) rows.push_back(kit::AdvantageRow(row));
    return rows;
}

} // namespace

ui::Element ConstructionInfoTemplate(ConstructionInfoInterface& screen) {
    std::vector<ui::Element> content{Header(screen), kit::Body({screen.DescriptionLocalized, kit::ClientText()})};
    for (auto& row : AdvantageRows(screen)) content.push_back(std::move(row));
    return kit::Window("ui.construction.info", kit::Scrolling(ui::Column(std::move(content)).Gap(kit::TightGap)));
}

ui::Element ConstructionUpgradeTemplate(ConstructionUpgradeInterface& screen) {
    std::vector<ui::Element> costs;
    // One place more than the resources, for the time cost that follows them in the same row.
    costs.reserve(screen.Resources.size() + 1);
    for (auto& cost : screen.Resources) costs.push_back(kit::Cost(cost));
    costs.push_back(kit::TimeCost(screen.TimeCost).Named("TimeCost"));
    std::vector<ui::Element> content{Header(screen)};
    for (auto& row : AdvantageRows(screen)) content.push_back(std::move(row));
    content.push_back(ui::Row(std::move(costs)).Gap(kit::TightGap).Named("Costs"));
    // The whole row is bound to BlockedPanel, so Load shows or hides the lock icon and the reason
    // together.
    content.push_back(ui::Row({kit::Icon("Sprites/Icon/lock"), kit::Caption({screen.BlockReason, ""}).Flex()})
                          .Bind(screen.BlockedPanel)
                          .Named("BlockedPanel"));
    content.push_back(
        kit::ButtonRow({kit::PrimaryButton(screen.UpgradeButton, "ui.construction.upgrade").Named("UpgradeButton")}));
    return kit::Window("ui.construction.upgrade", kit::Scrolling(ui::Column(std::move(content)).Gap(kit::TightGap)));
}

// The content is loaded before the window is shown, so it does not appear with unfilled texts.
ModalHandle<ConstructionInfoInterface> OpenConstructionInfoInterface(UIManagerBase& uiManager,
                                                                     Construction& construction) {
    auto handle = uiManager.CreateModal<ConstructionInfoInterface>();
    handle.Panel->Load(construction);
    handle.Show();
    return handle;
}

ModalHandle<ConstructionUpgradeInterface> OpenConstructionUpgradeInterface(UIManagerBase& uiManager,
                                                                           Construction& construction) {
    auto handle = uiManager.CreateModal<ConstructionUpgradeInterface>();
    // Has to come before Show: OnEnable listens to the config only of a building that is already
    // set.
    handle.Panel->Load(construction);
    handle.Show();
    return handle;
}

} // namespace client
