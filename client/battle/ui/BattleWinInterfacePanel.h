#pragma once

#include "client/battle/ui/BattleWinInterfaceTabs.h"
#include "client/core/widgets/Resource.h"
#include "client/core/widgets/SectionSlider.h"
#include "client/core/widgets/UnitIcon.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/lists/ListAdapter.h"
#include "rules/config/RewardData.h"
#include "rules/player/IPlayerContext.h"
#include "rules/player/UnitConfig.h"

#include <functional>

namespace client {

/// One row of the experience list.
struct ExpGainModel {
    int Exp = 0;
    int ExpAdded = 0;
    int ExpMax = 0;
    int ExpMin = 0;
    std::string IconAddress;
    int Level = 0;
};

class ExpGainItemViewsHolder final : public ui::RowHolder {
public:
    explicit ExpGainItemViewsHolder(Object& root);

    Handle<ui::Image> Icon;
    Handle<SectionSlider> ExpBar;
    Handle<ui::Text> LevelText;
    Handle<ui::Text> ExpAddedText;
};

/// The experience that each kind of unit gained, on a bar of two sections: what it had, and what it gained.
class UnitExpGainAdapter final : public ui::ListAdapter<ExpGainItemViewsHolder> {
public:
    std::vector<ExpGainModel> Data;

    void ResetItems(std::vector<ExpGainModel> items);

protected:
    void FillHolder(ExpGainItemViewsHolder& holder) override;
};

ui::Element ExpGainTemplate();

/// After a victory: the reward, the units received and lost, and the experience gained.
class BattleWinInterfacePanel final : public Component {
public:
    Handle<ui::Button> LeaveButton;
    Handle<Object> ResourcesParent;
    Handle<Object> UnitsGotParent;
    Handle<Object> UnitsLostParent;
    /// Says so when the battle brought nothing and cost nothing, so that the page is never blank.
    Handle<Object> NoSpoilsMessage;
    Handle<UnitExpGainAdapter> UnitExpScrollView;
    Handle<BattleWinInterfaceTabs> Tabs;

    void Initialize(Resource::Pool& resources, UnitIcon::Pool& units, IConfigProvider& configProvider,
                    IPlayerProvider& playerProvider);

    void Load(const RewardData& reward, const Map<std::string, UnitConfigDelta>& unitChanges,
              std::function<void()> onOk);
    void OnClickLeaveButton();

protected:
    void OnCreate() override;

private:
    Resource::Pool* _resourcePool = nullptr;
    UnitIcon::Pool* _unitPool = nullptr;
    IConfigProvider* _configProvider = nullptr;
    IPlayerProvider* _playerProvider = nullptr;
    std::function<void()> _onOk;
    std::vector<Handle<Resource>> _resources;
    std::vector<Handle<UnitIcon>> _unitsGot;
    std::vector<Handle<UnitIcon>> _unitsLost;
};

ui::Element BattleWinInterfaceTemplate(BattleWinInterfacePanel& panel);

/// After a defeat: the units lost, and how many.
class BattleDefeatInterfacePanel final : public Component {
public:
    Handle<ui::Button> LeaveButton;
    Handle<ui::Text> LossesCount;
    Handle<Object> UnitsParent;

    void Initialize(UnitIcon::Pool& units) { _unitPool = &units; }

    void Load(const Map<std::string, UnitConfigDelta>& unitChanges, std::function<void()> onOk);
    void OnClickLeaveButton();

protected:
    void OnCreate() override;

private:
    UnitIcon::Pool* _unitPool = nullptr;
    std::function<void()> _onOk;
    std::vector<Handle<UnitIcon>> _unitsLost;
};

ui::Element BattleDefeatInterfaceTemplate(BattleDefeatInterfacePanel& panel);

} // namespace client
