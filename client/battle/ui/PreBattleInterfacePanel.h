#pragma once

#include "client/battle/ui/PreBattleProviders.h"
#include "client/core/widgets/ButtonInputButtonDifferentiated.h"
#include "client/core/widgets/UnitCategoryButton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "engine/ui/lists/ListAdapter.h"
#include "rules/battle/BattleEnums.h"

namespace client {

class BattleLevelManager;
class UnitView;

/// One kind of the army's units: a tap places one on the player's grid, the other button on the enemy's.
class PrebattleUnitItem final : public Component {
public:
    Handle<ui::Text> Count;
    Handle<ui::Image> Image;
    Handle<ui::Image> Rank;
    Handle<ui::Image> RankBorder;
    Handle<ButtonInputButtonDifferentiated> SpawnButton;

    void Initialize(BattleLevelManager& battleLevelManager) { _battleLevelManager = battleLevelManager; }

    void LoadData(const UnitFullInformation& info);
    void UpdateUnitCount();
    void OnPlaceUnitFail();
    Task<> OnClick(GridSide side);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Handle<BattleLevelManager> _battleLevelManager;
    std::optional<UnitFullInformation> _info;
    Tween _failure;
};

ui::Element PrebattleUnitTemplate(PrebattleUnitItem& item);

class UnitListItemViewsHolder final : public ui::RowHolder {
public:
    explicit UnitListItemViewsHolder(Object& root) : RowHolder(root), Behaviour(root.Require<PrebattleUnitItem>()) {}

    Handle<PrebattleUnitItem> Behaviour;
};

/// The recycling list of the army's kinds.
class UnitListAdapter final : public ui::ListAdapter<UnitListItemViewsHolder> {
public:
    std::vector<UnitFullInformation> Data;

protected:
    void FillHolder(UnitListItemViewsHolder& holder) override;
};

/// Before the battle: the army to place, the count of placed units against the free slots, and the start button,
/// which in the defence setup saves instead.
class PreBattleInterfacePanel final : public Component {
public:
    Handle<UnitListAdapter> ArmyUnitsSlider;
    Handle<ui::Text> UnitsCounter;
    Handle<UnitCategoryButton> UnitsCategoryButton;
    Handle<ui::Button> StartBattleButton;
    Handle<ui::LocalizedText> StartBattleTextLocalized;

    void Initialize(BattleLevelManager& battleLevelManager, PreBattleArmyProvider& armyProvider);

    void LoadData();
    void ReloadUnitList(const UnitFilter& filter);
    void UpdatePlayerUnitsCount();

protected:
    void OnEnable() override;

private:
    void OnClickBattleStart();

    Handle<BattleLevelManager> _battleLevelManager;
    PreBattleArmyProvider* _armyProvider = nullptr;
    PreBattleAbstractProvider* _currentProvider = nullptr;
};

ui::Element PreBattleInterfaceTemplate(PreBattleInterfacePanel& panel);

} // namespace client
