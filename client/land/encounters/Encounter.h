#pragma once

#include "client/land/encounters/EncounterIcon.h"
#include "client/land/objects/Placeable.h"
#include "engine/assets/AssetHandle.h"
#include "rules/base/Guid.h"
#include "rules/base/Ref.h"
#include "rules/land/LandItems.h"

namespace EVCommon {
class IConfigProvider;
struct EncounterPrototype;
} // namespace EVCommon

namespace client {

struct EncounterFactoryOptions;
class ObjectLevelManagerBase;
class SelectionTracker;

/// An enemy group on one cell of a land or of the world map: a unit figure with an icon above it.
class Encounter final : public Placeable, public ISelectable, public IPointerClickHandler, public IBoundsProvider {
public:
    static constexpr std::string_view Layer = "Encounters";
    static constexpr std::string_view SortingLayerIcon = "Encounters";
    static constexpr std::string_view SortingLayerUnit = "Constructions";
    /// How far above the figure's top the icon floats.
    static constexpr float IconGap = 30;
    /// The appear clip draws over the figure.
    static constexpr int AppearSortingOrder = 2;

    class Factory;

    std::string Type;
    Guid Id;
    Ref<const EncounterPrototype> Prototype;
    Handle<EncounterIcon> Icon;

    /// Also puts it on its cell.
    void SetGridPosition(Vector2i position) override;

    bool IsIconOnly() const { return _isIconOnly; }
    void SetIconOnly(bool iconOnly);

    /// Hidden while its pop-up is open.
    void ToggleIcon(bool active);

    bool CanBeSelected() const override { return true; }
    void OnSelect() override {}
    void OnDeselect() override {}
    void OnPointerClick(PointerEventData& event) override;

    Bounds GetBounds() const override;

protected:
    void OnDestroy() override;

private:
    friend class Factory;

    Vec3 UpdateIconPosition(bool iconOnly);
    Vec3 GetIconPosition(bool iconOnly) const;
    void PlayMainAnimation();
    /// Plays the effect once over the figure, then starts the figure's idle loop; ends with the encounter.
    Task<> PlayAppearanceAnimation(std::string appearKey);

    Handle<ObjectLevelManagerBase> _levelManager;
    SelectionTracker* _selectionTracker = nullptr;
    InstanceHandle _figureHandle;
    Handle<Object> _figure;
    Handle<ClipPlayer> _mainAnimation;
    bool _isIconOnly = false;
};

/// Makes encounters under the scene's driver and registers them there once their figure stands.
class Encounter::Factory final : public Owner {
public:
    Factory(const IConfigProvider& configProvider, const EncounterFactoryOptions& options,
            ObjectLevelManagerBase& levelManager, SelectionTracker& selectionTracker);

    bool Knows(std::string_view type) const;

    /// Fails for a type without a prototype.
    Task<Handle<Encounter>> CreateAsync(LandEncounterItem item, bool iconOnly);

private:
    const IConfigProvider& _configProvider;
    const EncounterFactoryOptions& _options;
    Handle<ObjectLevelManagerBase> _levelManager;
    SelectionTracker& _selectionTracker;
};

} // namespace client
