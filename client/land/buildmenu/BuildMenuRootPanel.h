#pragma once

#include "client/core/Namespaces.h"
#include "client/core/modal/UIManagerBase.h"
#include "engine/injection/Pool.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Element.h"

#include <array>
#include <string>
#include <vector>

namespace EVCommon {
struct BuildMenuCategoryData;
}

namespace engine::ui {
class Box;
class Button;
class Image;
class LocalizedText;
class ScrollList;
class Text;
class Toggle;
} // namespace engine::ui

namespace client {

class GameController;
class IClientConfigProvider;
class LandLevelManager;
class ResourceCostComponent;
class TimeCostComponent;
class UIManager;

/// One tab of the build menu: a category of buildings.
class CategoryTab final : public Component {
public:
    using Pool = engine::Pool<CategoryTab>;

    Handle<ui::LocalizedText> Title;
    Handle<ui::Toggle> Toggle;

    /// Its place among the tabs, and whether it is on.
    Event<int, bool> CategoryChanged;

protected:
    void OnCreate() override;
};

ui::Element CategoryTabTemplate(CategoryTab& tab);

/// One building of a category: what its first level costs, or why it cannot be built yet.
class BuildMenuConstructionItem final : public Component {
public:
    static constexpr int ResourceSlots = 3;

    Handle<ui::LocalizedText> Title;
    Handle<ui::LocalizedText> SubtitleLocalize;
    Handle<ui::Image> Image;
    Handle<ui::Button> Button;
    Handle<ResourceCostComponent> Money;
    Handle<TimeCostComponent> Time;
    std::array<Handle<ResourceCostComponent>, ResourceSlots> Resources;
    Handle<Object> MoneyTimePanel;
    Handle<Object> ResourcePanel;
    Handle<Object> UnlockInfoPanel;
    Handle<ui::LocalizedText> UnlockInfoTextLocalized;
    Handle<ui::Box> Look;

    void Initialize(GameController& gameController, UIManager& uiManager, LandLevelManager& landLevelManager);

    void LoadData(std::string constructionId);
    bool IsLocked() const { return _isLocked; }

protected:
    void OnCreate() override;

private:
    Task<> OnClick();
    void CreateVirtualConstruction();

    GameController* _gameController = nullptr;
    UIManager* _uiManager = nullptr;
    LandLevelManager* _landLevelManager = nullptr;
    std::string _buildingId;
    bool _isLocked = true;
};

ui::Element BuildMenuConstructionTemplate(BuildMenuConstructionItem& row);

/// The screen from which new buildings are chosen, a tab for each category.
class BuildMenuRootPanel final : public Component {
public:
    Handle<ui::ScrollList> ScrollView;
    Handle<Object> CategoryTabs;
    int CurrentBuildMenuCategory = 0;

    void Initialize(const IClientConfigProvider& configProvider, CategoryTab::Pool& categoryTabPool);

    void Load();
    void FillConstructions(int categoryId);
    void CategoryChanged(int categoryId, bool value);
    /// Switches to the building's category and glides to its row; nothing when no category holds it.
    Task<> ShowConstructionInBuildMenu(std::string constructionId);

protected:
    void OnDisable() override;

private:
    void ReturnTabs();

    const IClientConfigProvider* _configProvider = nullptr;
    CategoryTab::Pool* _categoryTabPool = nullptr;
    std::vector<Handle<CategoryTab>> _tabs;
    Subscriptions _tabSubscriptions;
};

ui::Element BuildMenuRootTemplate(BuildMenuRootPanel& panel);

/// A row that names one category, by its place among the categories. Its button does nothing.
class BuildMenuRootItem final : public Component {
public:
    Handle<ui::Text> Title;
    Handle<ui::Image> Icon;
    Handle<ui::Button> Button;

    void Initialize(const IClientConfigProvider& configProvider);

    /// A place outside the categories changes nothing.
    void LoadData(int index);

private:
    const IClientConfigProvider* _configProvider = nullptr;
};

ui::Element BuildMenuRootItemTemplate(BuildMenuRootItem& item);

/// One category with a list of its buildings, filled again when the panel is shown and emptied when it is hidden.
class BuildMenuCategoryPanel final : public Component {
public:
    Handle<ui::Text> Title;
    Handle<ui::Image> Icon;
    Handle<ui::ScrollList> List;

    void LoadData(const BuildMenuCategoryData& category);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

ui::Element BuildMenuCategoryPanelTemplate(BuildMenuCategoryPanel& panel);

/// Opens the build menu on its first tab.
ModalHandle<BuildMenuRootPanel> OpenBuildMenuRoot(UIManagerBase& uiManager);
/// Opens it at the building's row.
Task<> ShowConstructionInBuildMenu(UIManagerBase& uiManager, std::string constructionId);

} // namespace client
