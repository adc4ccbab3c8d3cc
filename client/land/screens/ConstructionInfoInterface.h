/*
 * Declares two panels for a building: one that shows it at its level, and one derived from it that
 * adds what an upgrade needs. Both are wired with Initialize, which keeps plain pointers, and then
 * given a building with Load. Neither function is virtual, so the derived versions hide the base
 * ones, and the static type of the panel decides which runs. The free functions at the end declare
 * the element template and the opening call for either panel.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "client/core/modal/UIManagerBase.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Element.h"

#include <array>

namespace EVCommon {
// Forward declarations are enough here, since the header names these types only in handles,
// pointers, references and signatures. Code that looks inside them needs their own headers.
struct ConstructionPrototype;
struct ConstructionUpgradeData;
} // namespace EVCommon

namespace engine::ui {
class Button;
class Image;
class LocalizedText;
} // namespace engine::ui

namespace client {

class Advantage;
class Construction;
class GameController;
class INetworkManager;
class LandLevelManager;
class ResourceCostComponent;
class TimeCostComponent;

/// What a building gives at its level, each measured against the best level of its kind.
class ConstructionInfoInterface : public Component {
public:
    // Fixes the length of Advantages at compile time, so a building with more gains than this
    // needs a larger value here.
    static constexpr int AdvantageRows = 6;

    Handle<ui::LocalizedText> TitleLocalized;
    Handle<ui::LocalizedText> DescriptionLocalized;
    Handle<ui::Image> Icon;
    std::array<Handle<Advantage>, AdvantageRows> Advantages;
    // The member bears the name of its type, so inside this class and the derived one the type
    // must be written client::Construction.
    Handle<client::Construction> Construction;

    // Stores an address and takes no ownership: the controller has to outlive the panel.
    void Initialize(GameController& gameController) { _gameController = &gameController; }

    void Load(client::Construction& construction);

protected:
    /// The header, for that level.
    void LoadHeader(client::Construction& construction, int level);
    /// With the next level's gain drawn as a second section when asked.
    void LoadAdvantages(const client::Construction& construction, const ConstructionPrototype& prototype,
                        bool showNextLevelDiff);

    // Null until Initialize has run.
    GameController* _gameController = nullptr;
};

/// The same, for the level to be reached, with its cost and the button that starts it.
class ConstructionUpgradeInterface final : public ConstructionInfoInterface {
public:
    static constexpr int CostRows = 4;

    std::array<Handle<ResourceCostComponent>, CostRows> Resources;
    Handle<TimeCostComponent> TimeCost;
    Handle<Object> BlockedPanel;
    Handle<ui::LocalizedText> BlockReason;
    Handle<ui::Button> UpgradeButton;

    // Hides the one-argument Initialize of the base, so an upgrade panel cannot be wired by
    // mistake with the controller alone.
    void Initialize(GameController& gameController, INetworkManager& networkManager, UIManagerBase& uiManager,
                    LandLevelManager& landLevelManager);

    // Called through a reference to the base class, Load would run the base version and skip this
    // one.
    void Load(client::Construction& construction);
    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    bool CheckIsLockedAndLocalize(const ConstructionUpgradeData* buildData);
    void LoadResourcesCost(const client::Construction& construction);
    Task<> OnUpgradeClick();
    void SendUpgrade(bool isSpecialsSpendAllowed);

    // These three stay null until the four-argument Initialize has run, and are not owned.
    INetworkManager* _networkManager = nullptr;
    UIManagerBase* _uiManager = nullptr;
    LandLevelManager* _landLevelManager = nullptr;
};

ui::Element ConstructionInfoTemplate(ConstructionInfoInterface& screen);
ui::Element ConstructionUpgradeTemplate(ConstructionUpgradeInterface& screen);

ModalHandle<ConstructionInfoInterface> OpenConstructionInfoInterface(UIManagerBase& uiManager,
                                                                     Construction& construction);
ModalHandle<ConstructionUpgradeInterface> OpenConstructionUpgradeInterface(UIManagerBase& uiManager,
                                                                           Construction& construction);

} // namespace client
