#pragma once

#include "client/core/input/GestureHandlers.h"
#include "client/core/loading/LevelManagerBase.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/level/ObjectRegistry.h"
#include "engine/base/Math.h"
#include "engine/input/Handlers.h"
#include "rules/base/Guid.h"
#include "rules/battle/BattleEnums.h"
#include "rules/grid/Vector2i.h"

#include <optional>
#include <string>
#include <vector>

namespace client {

class AbstractGrid;
class CameraController;
class Construction;
class ISelectable;
class SelectionTracker;

/// The driver of the land or the world map, as the objects of the scene see it. A drag moves its camera, and the wheel
/// and a pinch zoom it.
class ObjectLevelManagerBase : public LevelManagerBase,
                               public IDragHandler,
                               public IScrollHandler,
                               public IPinchHandler {
public:
    CameraController* Camera = nullptr;
    SelectionTracker* Selection = nullptr;

    /// Only constructions that the server knows; filled by the land's driver alone.
    ObjectRegistry<Guid, Handle<Construction>> Constructions;
    /// Each once its figure has been made.
    ObjectRegistry<Guid, Handle<Encounter>> Encounters;

    /// The land's map, or the world map's name.
    virtual const std::string& MapName() const = 0;
    virtual AbstractGrid& Grid() = 0;

    /// Whether a registered construction or encounter covers the cell.
    bool IsCellOccupied(Vector2i pos) const;

    void Select(ISelectable* selectable);

    // Each moves the camera to the object and selects it; when there is none, it does nothing.
    Task<> ShowEncounter(Guid encounterId);
    Task<> ShowConstruction(Handle<Construction> construction);
    Task<> ShowConstructionByType(std::string type);
    Task<> ShowConstructionCanTrainUnit(std::string unitId);
    Task<> ShowConstructionThatUseWorkers();
    Task<> ShowConstructionCanHealUnitOfType(UnitType unitType);

    void OnDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    void OnPinch(PinchEventData& event) override;

protected:
    /// The point of the world under the finger as the drag last moved; each driver sets it as a drag begins.
    Vec2 DragPoint{0};

    /// Where an encounter that wants that cell is put: the nearest free cell in the spiral. The cell of the encounter
    /// that it replaces, if any, counts as free.
    Vector2i FindNearestFreeCell(Vector2i testingPos, std::optional<Guid> replacing = std::nullopt);

    /// Each at the nearest free cell. An encounter counts once its figure stands, so two of one batch that want
    /// one cell share it.
    Task<> LoadEncounters(Encounter::Factory* factory, std::vector<LandEncounterItem> items);

private:
    bool IsCellOccupied(Vector2i pos, const std::optional<Guid>& replacing) const;
    Task<> MoveCameraTo(Vec2 target);
};

} // namespace client
