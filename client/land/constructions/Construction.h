#pragma once

#include "client/core/input/GestureHandlers.h"
#include "client/land/aspects/ReadyToUpgradeMark.h"
#include "client/land/objects/Placeable.h"
#include "rules/base/Guid.h"
#include "rules/base/Ref.h"
#include "rules/grid/Bounds2i.h"

#include <memory>

namespace EVCommon {
class IConfigProvider;
struct ConstructionPrototype;
struct ConstructionUpgradeData;
struct LandCompositionItem;
} // namespace EVCommon

namespace client {

class CompositeConstructionStateProvider;
class CompositeFloatingBubbleProvider;
class GameController;
class IFloatingBubbleProvider;
class INetworkManager;
class LandLevelManager;
class Healer;
class Producer;
class Trainer;
class UIManagerBase;
class Upgradable;

/// A building on the land: one that the server knows, or the build menu's preview of one.
class Construction final : public BaseStatefulConstruction,
                           public IDragHandler,
                           public IPointerDownHandler,
                           public IPointerLongPressHandler {
public:
    static constexpr std::string_view Layer = "Constructions";
    static constexpr std::string_view LayerForVirtual = "ConstructionSelected";
    /// Two taps closer than this are a double tap.
    static constexpr double DoubleClickSeconds = 0.3;

    class Factory;

    Construction();
    ~Construction() override;

    std::string Type;
    bool IsVirtual = false;
    /// The level it has, or is being built or upgraded to.
    int Level = 0;
    /// The last place and flip that the server confirmed.
    Vector2i RealGridPosition;
    bool RealFlipX = false;

    /// Empty for a preview.
    Guid Id;
    Ref<const ConstructionPrototype> Prototype;

    /// Null unless it has more than one level or a timer.
    std::unique_ptr<client::Upgradable> Upgradable;
    std::unique_ptr<client::Producer> Producer;
    std::unique_ptr<client::Healer> Healer;
    std::unique_ptr<client::Trainer> Trainer;
    /// The first bubble of its aspects; null without aspects.
    IFloatingBubbleProvider* FloatingBubbleProvider() const;

    Event<Construction&> ConstructionChanged;
    Event<> DoubleClick;

    /// Swapped while it is flipped.
    Vector2i Size() const;
    /// It covers `GridPosition() - Size() + 1` to `GridPosition()`.
    Bounds2i GridBounds() const { return {GridPosition(), Size()}; }

    bool IsFlipX() const { return _isFlipX; }
    void SetFlipX(bool flipX);

    /// Also puts it on its cell.
    void SetGridPosition(Vector2i position) override;

    bool CanBeSelected() const override;
    Ref<const ConstructionUpgradeData> CurrentLevelUpgradeData() const;
    Ref<const ConstructionUpgradeData> NextLevelUpgradeData() const;
    /// False from the start of a build or an upgrade until it is collected.
    bool IsActive() const;

    void ApplyMove();
    void CancelMove();
    void OnMoveModeStart();
    void OnMoveModeEnd();

    /// A change of this building from the server. It keeps its flip and its aspects.
    void ApplyChanges(const LandCompositionItem& item);

    void OnSelect() override;
    void OnDeselect() override;

    void OnPointerClick(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerLongPress(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool TryHandleBubbleClick() override;

private:
    friend class Factory;

    void SetObjectLayer(std::string_view layer);
    void AddAspect(IFloatingBubbleProvider& bubble, IConstructionStateProvider& state);
    bool IsMovedByDrag() const;

    Handle<LandLevelManager> _landLevelManager;
    std::unique_ptr<CompositeConstructionStateProvider> _stateProvider;
    std::unique_ptr<CompositeFloatingBubbleProvider> _bubbleProvider;
    Vec2 _dragOffset{0};
    bool _isFlipX = false;
    double _lastTimeClicked = -1;
};

/// Makes the constructions of a land under their parent.
class Construction::Factory {
public:
    Factory(GameController& gameController, INetworkManager& networkManager, UIManagerBase& uiManager,
            ReadyToUpgradeMark::Pool& markPool, LandLevelManager& landLevelManager, Object& parent);

    /// Null when the type has no prototype.
    Construction* Create(const LandCompositionItem& item, bool isVirtual);

private:
    GameController& _gameController;
    INetworkManager& _networkManager;
    UIManagerBase& _uiManager;
    ReadyToUpgradeMark::Pool& _markPool;
    Handle<LandLevelManager> _landLevelManager;
    Handle<Object> _parent;
};

} // namespace client
