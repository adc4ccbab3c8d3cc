/*
 * Builds the menu of buildings a player can place and starts placing the one that is tapped. A
 * tab's toggle raises its place among the tabs, the root panel refills its list from that
 * category, and the list's provider loads one building id into each row. A tap on an unlocked row
 * checks workers and resources, closes the modals and hands a preview to the land manager in move
 * mode. The root panel borrows its tabs from a pool and gives them back when disabled, so Load has
 * to run again before they reappear.
 */
#include "client/land/buildmenu/BuildMenuRootPanel.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/config/IClientConfigProvider.h"
#include "client/core/kit/Buttons.h"
#include "client/core/kit/Counters.h"
#include "client/core/kit/Lists.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/kit/Texts.h"
#include "client/core/modal/Questions.h"
#include "client/core/state/GameController.h"
#include "client/core/widgets/ResourceCostComponent.h"
#include "client/land/constructions/Construction.h"
#include "client/land/level/LandLevelManager.h"
#include "client/land/ui/UIManager.h"
#include "engine/drawing/Camera.h"
#include "engine/text/Font.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Box.h"
#include "engine/ui/lists/ScrollList.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/land/LandItems.h"
#include "rules/player/Player.h"

#include <algorithm>
#include <stdexcept>

namespace client {

namespace {

// Height of a block of text, usable in the constant below; two lines of a style of size 20 take 40
// times Font::LineHeight.
constexpr float LinesOf(const ui::TextStyle& style, int lines) {
    return static_cast<float>(lines) * style.Size * Font::LineHeight;
}

/// The fullest card, padding and all: its picture, a name on two lines, a line on what it does, and the price on two
/// lines of icons. A locked building's card shows one line on what it lacks in place of the price.
constexpr float CardLength = kit::Gap + kit::LargeIcon + LinesOf(kit::styles::Heading, 2) +
                             LinesOf(kit::styles::Caption, 1) + 2 * kit::SmallIcon + 4 * kit::Gap +
                             (kit::Gap + kit::TightGap);

/// The rows of one category.
class BuildMenuConstructionProvider final : public ui::IItemSource {
public:
    // Keeps a reference, not a copy, so the category's list has to outlive this provider, which
    // the scroll list receives as a shared pointer.
    explicit BuildMenuConstructionProvider(const List<String>& constructions) : _constructions(constructions) {}

    // An index outside the list leaves the row as it was. The row object must carry a
    // BuildMenuConstructionItem.
    void FillRow(Object& row, int index) override {
        const auto& ids = _constructions.OrEmpty();
        if (index < 0 || index >= std::ssize(ids)) return;
        row.Require<BuildMenuConstructionItem>().LoadData(ids[index]);
    }

private:
    const List<String>& _constructions;
};

} // namespace

// The place is read when the toggle changes, not here, because a pooled tab gets its parent only
// after it is spawned. Listeners use that place as the category index.
void CategoryTab::OnCreate() {
    Listen(Toggle->ValueChanged,
           [this](bool isOn) { CategoryChanged.Raise(static_cast<int>(GetObject().SiblingIndex()), isOn); });
}

ui::Element CategoryTabTemplate(CategoryTab& tab) {
    return kit::TabToggle(tab.Toggle, {tab.Title, kit::ClientText()}).Named("CategoryTab");
}

// Must run before LoadData and OnClick, which use these pointers without a check.
void BuildMenuConstructionItem::Initialize(GameController& gameController, UIManager& uiManager,
                                           LandLevelManager& landLevelManager) {
    _gameController = &gameController;
    _uiManager = &uiManager;
    _landLevelManager = &landLevelManager;
}

void BuildMenuConstructionItem::OnCreate() {
    Listen(Button->Clicked, &BuildMenuConstructionItem::OnClick);
}

// Fills the row for one building and decides whether it can be tapped. The row counts as locked
// until its first level is found with no unmet precondition, so an id without a prototype returns
// early with a row whose tap does nothing.
void BuildMenuConstructionItem::LoadData(std::string constructionId) {
    _buildingId = std::move(constructionId);
    _isLocked = true;
    const auto prototype = _gameController->ConfigProvider().ConstructionPrototypes().Get(_buildingId);
    if (!prototype) return;

    Title->SetReferenceKey(prototype->name);
    SubtitleLocalize->SetReferenceKey(prototype->subtitle);
    // A prototype that names no icon uses the picture filed under the building's own id.
    Image->SetSprite(ResourceManager::LoadConstructionIcon(
        prototype->icon.empty() ? std::string_view(_buildingId) : std::string_view(prototype->icon)));

    // A new building starts at level 1, so that level's data gives the price, the time and the
    // preconditions. If there is none, the row stays locked and its reason stays empty.
    const auto buildData = prototype->GetUpgradeData(1);
    LocalizedString& why = UnlockInfoTextLocalized->String;
    // Cleared first, so that a row loaded a second time does not keep the reason of its previous
    // building.
    why.SetKey("");
    if (buildData) {
        // Only the first unmet precondition is explained, as the card has room for a single line.
        const auto unmet = _gameController->GetUnmetPreconditions(buildData->Preconditions).OrEmpty();
        if (!unmet.empty()) {
            _gameController->PreconditionProcessor().LocalizePrecondition(why, unmet.front(), *_gameController);
        } else {
            _isLocked = false;
        }
    }

    // The else branch may use buildData unchecked: the lock is lifted only inside the test that
    // found it.
    if (_isLocked) {
        ResourcePanel->SetActive(false);
        MoneyTimePanel->SetActive(false);
    } else {
        Time->SetOrHide("time", buildData->Time);
        const int gold = buildData->Cost.Get("gold");
        Money->SetOrHide("gold", gold);
        // Either value is enough to keep the panel: 50 gold and no time shows it, while zero for
        // both removes it.
        MoneyTimePanel->SetActive(buildData->Time != 0 || gold != 0);
        ResourcePanel->SetActive(ShowResourcesBesideGold(Resources, buildData->Cost) > 0);
    }
    UnlockInfoPanel->SetActive(_isLocked);
    Look->IsGreyed = _isLocked;
}

// Uses the lock worked out by LoadData, but looks up the building, the workers and the resources
// at the moment of the tap. Workers are checked before the price, so a player who lacks both is
// not asked to spend special currency on a building that nobody is free to build.
Task<> BuildMenuConstructionItem::OnClick() {
    if (_isLocked) co_return;
    const auto prototype = _gameController->ConfigProvider().ConstructionPrototypes().Get(_buildingId);
    if (!prototype) throw std::invalid_argument("Building doesn't exist.");
    const auto data = prototype->GetUpgradeData(1);
    if (!data) co_return;

    // Without a player nothing counts as missing and the worker check is skipped.
    const auto player = _gameController->Player();
    const Amounts missing = player ? player->GetMissingResources(data->Cost) : Amounts{};
    if (player && _gameController->Logic().GetFreeWorkersCount(*player) < data->Workers) {
        // If the player agrees, the modals close before the land shows the buildings that keep the
        // workers busy. Either way this tap places nothing.
        if (co_await ShowNotEnoughWorkersModal(*_uiManager, data->Workers)) {
            _uiManager->CloseAllModals();
            co_await _landLevelManager->ShowConstructionThatUseWorkers();
        }
        co_return;
    }

    UIManager& uiManager = *_uiManager;
    // The menu closes before the confirmation opens, so the land is in view once placing starts.
    uiManager.CloseAllModals();
    if (!missing.OrEmpty().empty()) {
        // Missing resources can be covered by special currency. Without a conversion price, or
        // when the player declines, no preview appears.
        const auto price = _gameController->Logic().ConvertResourcesToSpecialCurrency(missing);
        if (!price) co_return;
        if (!co_await OpenSpendSpecialsConfirmInterfaceAsync(uiManager, missing, *price)) co_return;
    }
    CreateVirtualConstruction();
}

// Places a preview at the grid point under the middle of the screen and lets the player move it.
// Needs a main camera; the item carries only a type and a position, and its other fields keep
// their defaults.
void BuildMenuConstructionItem::CreateVirtualConstruction() {
    const Camera& camera = *Camera::Main();
    const Vec2 centre = camera.PixelArea().Center();
    LandCompositionItem item;
    item.type = _buildingId;
    item.pos = _landLevelManager->Grid().WorldPointToGridPoint(camera.ScreenToWorldPoint(centre));
    Construction* preview = _landLevelManager->AddConstruction(item, true);
    if (!preview) return;
    // Selected before move mode begins, since Construction::CanBeSelected answers false while that
    // mode is on.
    _landLevelManager->Select(preview);
    _landLevelManager->SetMoveMode(true);
}

// Makes one cost element per entry of Resources, so the card follows ResourceSlots. The price rows
// and the lock row share a column because LoadData shows one or the other.
ui::Element BuildMenuConstructionTemplate(BuildMenuConstructionItem& row) {
    std::vector<ui::Element> resources;
    resources.reserve(row.Resources.size());
    for (auto& slot : row.Resources) resources.push_back(kit::Cost(slot));
    const ui::Element costs = ui::Column({
        ui::Row({kit::Cost(row.Money).Named("Money"), kit::TimeCost(row.Time).Named("Time")})
            .Gap(kit::TightGap)
            .Bind(row.MoneyTimePanel),
        ui::Row(std::move(resources)).Gap(kit::TightGap).Bind(row.ResourcePanel),
        ui::Row({kit::Icon("Sprites/Icon/lock"), kit::Caption({row.UnlockInfoTextLocalized, ""}).Flex()})
            .Bind(row.UnlockInfoPanel)
            .Named("UnlockInfo"),
    });
    return kit::Tappable<ui::Button>(row.Button, kit::Card(ui::Column({
                                                               kit::Icon(row.Image, kit::LargeIcon).AlignX(0.5f),
                                                               kit::Heading({row.Title, kit::ClientText()}),
                                                               kit::Caption({row.SubtitleLocalize, kit::ClientText()}),
                                                               costs,
                                                           }))
                                                     .Bind(row.Look))
        .Width(kit::WideCard)
        .Named("BuildMenuConstructionItem");
}

void BuildMenuRootPanel::Initialize(const IClientConfigProvider& configProvider, CategoryTab::Pool& categoryTabPool) {
    _configProvider = &configProvider;
    _categoryTabPool = &categoryTabPool;
}

// Drops the subscriptions first, so that a tab on its way back to the pool can no longer call this
// panel. A second call finds an empty list, which lets both Load and OnDisable use it.
void BuildMenuRootPanel::ReturnTabs() {
    _tabSubscriptions.Clear();
    for (const auto& tab : _tabs) {
        if (tab) _categoryTabPool->Despawn(*tab);
    }
    _tabs.clear();
}

void BuildMenuRootPanel::OnDisable() {
    ReturnTabs();
}

// Rebuilds the tabs from the configuration and selects the first. Earlier tabs go back to the pool
// beforehand, or a second Load would show them twice.
void BuildMenuRootPanel::Load() {
    CurrentBuildMenuCategory = 0;
    ReturnTabs();
    const auto& categories = _configProvider->BuildMenuCategories().OrEmpty();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        CategoryTab& tab = _categoryTabPool->Spawn();
        // Tabs are parented in category order, so three categories get places 0, 1 and 2.
        // CategoryChanged relies on that match, so nothing else should be put in front of them in
        // this row.
        tab.GetObject().SetParent(*CategoryTabs);
        _tabSubscriptions +=
            tab.CategoryChanged.Subscribe([this](int index, bool isOn) { CategoryChanged(index, isOn); });
        // Set silently, because the handler is already subscribed and the list is filled once
        // after the loop.
        tab.Toggle->SetIsOnWithoutNotify(static_cast<int>(i) == CurrentBuildMenuCategory);
        tab.Title->SetReferenceKey(categories[i].title);
        _tabs.emplace_back(tab);
    }
    FillConstructions(CurrentBuildMenuCategory);
}

// An index outside the categories empties the list. This also covers a configuration with no
// categories, for which Load still asks for category 0.
void BuildMenuRootPanel::FillConstructions(int categoryId) {
    const auto& categories = _configProvider->BuildMenuCategories().OrEmpty();
    if (categoryId < 0 || categoryId >= std::ssize(categories)) {
        ScrollView->Clear();
        return;
    }
    const auto& items = categories[categoryId].items;
    ScrollView->Refill(std::make_shared<BuildMenuConstructionProvider>(items),
                       static_cast<int>(items.OrEmpty().size()));
}

// Keeps exactly one tab on. With tab 0 current, a tap on tab 2 arrives as (2, true) and the loop
// turns the others off; a second tap on it arrives as (2, false) and the loop turns it back on.
// Turning off a tab that is not current is ignored, as is any change while the panel is hidden.
void BuildMenuRootPanel::CategoryChanged(int categoryId, bool value) {
    if (!GetObject().IsActiveInHierarchy()) return;
    if (!value && categoryId != CurrentBuildMenuCategory) return;
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        // Setting the toggles silently keeps this handler from calling itself.
        if (_tabs[i]) _tabs[i]->Toggle->SetIsOnWithoutNotify(static_cast<int>(i) == categoryId);
    }
    CurrentBuildMenuCategory = categoryId;
    FillConstructions(categoryId);
}

// The first category that lists the building wins, even if a later one lists it too.
Task<> BuildMenuRootPanel::ShowConstructionInBuildMenu(std::string constructionId) {
    const auto& categories = _configProvider->BuildMenuCategories().OrEmpty();
    for (std::size_t category = 0; category < categories.size(); ++category) {
        const auto& items = categories[category].items.OrEmpty();
        const auto found = std::ranges::find(items, constructionId);
        if (found == items.end()) continue;
        // Unlike the silent calls above, this one is meant to notify: the tab's event leads to
        // CategoryChanged, which fills the list with the row to glide to.
        if (category < _tabs.size() && _tabs[category]) _tabs[category]->Toggle->SetIsOn(true);
        const int row = static_cast<int>(found - items.begin());
        ScrollView->StopMovement();
        // The second argument grows with the distance from the start: 600 for row 0, 2400 for row
        // 3.
        co_await ScrollView->GlideTo(row, static_cast<float>(row + 1) * 600);
        co_return;
    }
}

// The tab row is empty here; Load parents the pooled tabs to it through the bound handle.
ui::Element BuildMenuRootTemplate(BuildMenuRootPanel& panel) {
    return kit::Window(
        "ui.build_menu.title",
        ui::Column({
            ui::Row({}).Gap(kit::TightGap).Bind(panel.CategoryTabs).Named("CategoryTabs"),
            kit::List(panel.ScrollView, ui::TemplateOf(BuildMenuConstructionTemplate), {.Direction = ui::Horizontal})
                .Height(kit::ListLength(1, CardLength)),
        }),
        kit::WindowSize::Wide);
}

void BuildMenuRootItem::Initialize(const IClientConfigProvider& configProvider) {
    _configProvider = &configProvider;
}

void BuildMenuRootItem::LoadData(int index) {
    const auto& categories = _configProvider->BuildMenuCategories().OrEmpty();
    if (index < 0 || index >= std::ssize(categories)) return;
    Title->SetText(categories[index].title);
    Icon->SetSprite(ResourceManager::LoadConstructionIcon(categories[index].icon));
}

ui::Element BuildMenuRootItemTemplate(BuildMenuRootItem& item) {
    const ui::Element look =
        ui::Row({kit::Icon(item.Icon, kit::LargeIcon), kit::Heading(item.Title).Flex()}).Gap(kit::Gap);
    return kit::Tappable<ui::Button>(item.Button, kit::Card(look)).Named("BuildMenuRootItem");
}

// The provider refers to category.items, so the category passed in has to live as long as the list
// uses it.
void BuildMenuCategoryPanel::LoadData(const BuildMenuCategoryData& category) {
    Title->SetText(category.title);
    Icon->SetSprite(ResourceManager::LoadConstructionIcon(category.icon));
    List->Refill(std::make_shared<BuildMenuConstructionProvider>(category.items),
                 static_cast<int>(category.items.OrEmpty().size()));
}

void BuildMenuCategoryPanel::OnEnable() {
    List->RefreshRows();
}

void BuildMenuCategoryPanel::OnDisable() {
    List->Clear();
}

ui::Element BuildMenuCategoryPanelTemplate(BuildMenuCategoryPanel& panel) {
    return kit::Panel(
               ui::Column({
                   ui::Row({kit::Icon(panel.Icon), kit::Heading(panel.Title).Flex()}).Gap(kit::TightGap),
                   kit::List(panel.List, ui::TemplateOf(BuildMenuConstructionTemplate), {.Direction = ui::Horizontal})
                       .Height(kit::ListLength(1, CardLength)),
               }))
        .Named("BuildMenuCategoryPanel");
}

// Loaded before it is shown, so the panel appears with its tabs and first list in place.
ModalHandle<BuildMenuRootPanel> OpenBuildMenuRoot(UIManagerBase& uiManager) {
    auto handle = uiManager.CreateModal<BuildMenuRootPanel>();
    handle.Panel->Load();
    handle.Show();
    return handle;
}

// The menu has to be open first, because CategoryChanged ignores tabs of an inactive panel. The id
// is moved into the panel's coroutine, which keeps its own copy while it waits.
Task<> ShowConstructionInBuildMenu(UIManagerBase& uiManager, std::string constructionId) {
    return OpenBuildMenuRoot(uiManager).Panel->ShowConstructionInBuildMenu(std::move(constructionId));
}

} // namespace client
