#pragma once

#include "client/core/Namespaces.h"
#include "client/core/modal/UIManagerBase.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Element.h"
#include "rules/base/Ref.h"
#include "rules/land/QueueState.h"

#include <array>
#include <string>

namespace engine::ui {
class Button;
class Image;
class LocalizedText;
class ScrollList;
class Text;
} // namespace engine::ui

namespace client {

class GameController;
class Healer;
class INetworkManager;
class QueueAspect;
class ResourceCostComponent;
class SectionSlider;
class TimeCostComponent;
class TimeHelper;
class Trainer;

/// A unit that the building can train or heal, with its price, or why it cannot yet.
class QueueUnitRow final : public Component {
public:
    Handle<ui::Button> Button;
    Handle<ui::Image> Icon;
    Handle<ui::LocalizedText> TitleLocalized;
    /// The rank line, hidden on a unit that cannot be trained yet.
    Handle<Object> RankIcon;
    Handle<ui::Text> RankLevel;
    Handle<ui::Text> UnitCount;
    Handle<ResourceCostComponent> Money;
    Handle<TimeCostComponent> Time;
    std::array<Handle<ResourceCostComponent>, 2> Resources;
    Handle<Object> ResourcePanel;
    Handle<Object> CostPanel;
    Handle<ui::LocalizedText> LockedTextLocalized;
    Handle<Object> UnitBlock;
    Handle<Object> EmptyBlock;

    void Initialize(GameController& gameController, UIManagerBase& uiManager);

    /// An empty id shows an empty place.
    void LoadUnit(std::string unitId, QueueAspect& aspect);
    const std::string& UnitId() const { return _internalName; }

protected:
    void OnCreate() override;

private:
    Task<> OnClick();

    GameController* _gameController = nullptr;
    UIManagerBase* _uiManager = nullptr;
    Handle<QueueAspect> _aspect;
    std::string _internalName;
    bool _isLocked = true;
};

/// One slot of the queue: free, beyond the building's level, or a unit on its way.
class QueueSlotRow final : public Component {
public:
    enum class State { Empty, Blocked, Unit };

    State CurrentState = State::Empty;
    Handle<ui::Image> Icon;
    /// A ready unit's icon collects it too.
    Handle<ui::Button> IconButton;
    Handle<ui::Button> SuccessButton;
    Handle<ui::Button> RemoveButton;
    Handle<ui::Button> SpeedUpButton;
    Handle<ui::Text> SpeedUpCost;
    Handle<SectionSlider> Slider;
    Handle<ui::Text> ElapsedText;
    /// Shown in place of the time once a trained unit is ready.
    Handle<ui::LocalizedText> ReadyText;
    Handle<ui::LocalizedText> LevelRequired;
    Handle<Object> Unit;
    Handle<Object> Empty;
    Handle<Object> Blocked;

    void Initialize(GameController& gameController, INetworkManager& networkManager, TimeHelper& timeHelper);

    void Load(QueueAspect& aspect, int slot);
    void Update() override;

protected:
    void OnCreate() override;

private:
    void ShowReady(bool isReady);

    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
    TimeHelper* _timeHelper = nullptr;
    Handle<QueueAspect> _aspect;
    Ref<QueueItem> _queueItem;
    int _slot = 0;
    bool _isReady = false;
};

/// The screen of a building that trains or heals units: what it can take, and its queue.
class QueueInterface : public Component {
public:
    Handle<ui::LocalizedText> TitleLocalized;
    Handle<ui::ScrollList> UnitListView;
    Handle<ui::ScrollList> QueueListView;
    Handle<ui::Button> SpeedUpButton;
    Handle<ui::Text> SpeedUpCost;
    Handle<ui::Text> TotalQueueTime;
    Handle<SectionSlider> TotalQueueBar;

    void Initialize(GameController& gameController, INetworkManager& networkManager, TimeHelper& timeHelper);

    void Load(QueueAspect& aspect);
    void Refresh();
    void Update() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
    TimeHelper* _timeHelper = nullptr;
    Handle<QueueAspect> _aspect;
};

class TrainerPanel final : public QueueInterface {};
class HealerInterfacePanel final : public QueueInterface {};

ui::Element TrainerTemplate(TrainerPanel& screen);
ui::Element HealerTemplate(HealerInterfacePanel& screen);

ModalHandle<TrainerPanel> OpenTrainerInterface(UIManagerBase& uiManager, Trainer& trainer);
ModalHandle<HealerInterfacePanel> OpenHealerInterface(UIManagerBase& uiManager, Healer& healer);

} // namespace client
