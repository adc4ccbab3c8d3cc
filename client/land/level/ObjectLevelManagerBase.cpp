/*
 * Turns drag, wheel and pinch input into camera movement, finds free cells for encounters, and
 * brings a chosen object into view. The lookups read the two shared registries, Constructions and
 * Encounters, so what they find depends on registry order and on what is registered at that
 * moment. The methods that show an object choose it first, then wait for the camera, then select
 * it. Things may change during that wait, so an object is held by handle and checked again before
 * it is selected.
 */
#include "client/land/level/ObjectLevelManagerBase.h"

#include "client/core/camera/CameraController.h"
#include "client/land/constructions/Construction.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/grid/AbstractGrid.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/base/Log.h"
#include "rules/config/ConstructionPrototype.h"

namespace client {

void ObjectLevelManagerBase::OnDrag(PointerEventData& event) {
    if (!Camera) return;
    // Moves the camera by the gap between the point first grabbed and the one now under the
    // finger, so the land follows the finger.
    Camera->MoveDelta(DragPoint - Camera->ScreenToWorldPoint(event.Position));
    // Read again after the move, because the same screen position now maps through a moved camera;
    // the next delta starts from what is really there.
    DragPoint = Camera->ScreenToWorldPoint(event.Position);
}

void ObjectLevelManagerBase::OnScroll(PointerEventData& event) {
    if (Camera) Camera->ZoomTo(Vec2(event.CurrentRaycast.WorldPosition), event.ScrollDelta.y * Camera->ZoomPerScroll);
}

void ObjectLevelManagerBase::OnPinch(PinchEventData& event) {
    // The sign is the reverse of the wheel's, which passes its delta on unnegated.
    if (Camera) Camera->ZoomTo(Camera->ScreenToWorldPoint(event.position), -(event.PinchDelta * Camera->ZoomSpeed));
}

bool ObjectLevelManagerBase::IsCellOccupied(Vector2i pos) const {
    // With no id to replace, the comparison with an encounter's id never matches, so every
    // encounter counts.
    return IsCellOccupied(pos, std::nullopt);
}

bool ObjectLevelManagerBase::IsCellOccupied(Vector2i pos, const std::optional<Guid>& replacing) const {
    for (const auto& [id, construction] : Constructions) {
        // A building may span several cells, so the tested cell is treated as a one by one
        // rectangle and intersected with the whole footprint. The replaced id does not matter
        // here: constructions always block.
        if (construction &&
            Vector2i::Intersect(pos, Vector2i::one, construction->GridPosition(), construction->Size())) {
            return true;
        }
    }
    for (const auto& [id, encounter] : Encounters) {
        if (encounter && encounter->Id != replacing && encounter->GridPosition() == pos) return true;
    }
    return false;
}

Vector2i ObjectLevelManagerBase::FindNearestFreeCell(Vector2i testingPos, std::optional<Guid> replacing) {
    for (const Vector2i cell : AbstractGrid::GetCellsInSpiral(testingPos)) {
        if (!IsCellOccupied(cell, replacing)) return cell;
    }
    // When the spiral offers no free cell, the wanted one is returned although it is occupied, so
    // callers must not take the result as proof of a free cell.
    return testingPos;
}

Task<> ObjectLevelManagerBase::LoadEncounters(Encounter::Factory* factory, std::vector<LandEncounterItem> items) {
    std::vector<Task<Handle<Encounter>>> creations;
    creations.reserve(items.size());
    for (LandEncounterItem item : items) {
        // One unknown encounter must not keep the rest of the land from standing.
        if (!factory->Knows(item.type)) {
            log::Info("No encounter of the type {} at {}", item.type, item.pos.ToString());
            continue;
        }
        // A second record of an encounter that stands, as a change that the load then reads again from the profile
        // gives, replaces it on its cell.
        item.pos = FindNearestFreeCell(item.pos, item.id);
        creations.push_back(factory->CreateAsync(item, false));
    }
    // Awaited only after the loop has requested every creation, so one slow figure does not hold
    // back the requests for the others.
    for (const auto& creation : creations) co_await creation;
}

void ObjectLevelManagerBase::Select(ISelectable* selectable) {
    if (Selection) Selection->Select(selectable);
}

Task<> ObjectLevelManagerBase::MoveCameraTo(Vec2 target) {
    if (!Camera) co_return;
    co_await Camera->MoveToAnimation(target, 0.5f).KillOn(WhileAlive()).AsTask();
}

Task<> ObjectLevelManagerBase::ShowEncounter(Guid encounterId) {
    const auto* found = Encounters.Find(encounterId);
    if (!found || !*found) co_return;
    // Copied out of the registry before the wait, since the found pointer leads into its slots,
    // and an addition or removal meanwhile could leave it invalid.
    Handle<Encounter> encounter = *found;
    co_await MoveCameraTo(Grid().GridPointToWorldPoint(encounter->GridPosition(), AbstractGrid::AnchorType::Default));
    if (encounter) Select(encounter.Get());
}

Task<> ObjectLevelManagerBase::ShowConstruction(Handle<Construction> construction) {
    if (!construction) co_return;
    co_await MoveCameraTo(construction->GetBounds().Center());
    // The server may have taken the building away while the camera travelled to it.
    if (construction) Select(construction.Get());
}

Task<> ObjectLevelManagerBase::ShowConstructionByType(std::string type) {
    for (const auto& [id, construction] : Constructions) {
        // Returning from inside the loop means the iterator is not used again after the wait, when
        // the registry may have changed.
        if (construction && construction->Type == type) co_return co_await ShowConstruction(*construction);
    }
}

Task<> ObjectLevelManagerBase::ShowConstructionCanTrainUnit(std::string unitId) {
    Construction* candidate = nullptr;
    for (const auto& [id, construction] : Constructions) {
        if (!construction) continue;
        const auto required = construction->Prototype->GetRequiredLevelForUnitTrain(unitId);
        if (!required) continue;
        candidate = construction.Get();
        // Stops at the first building whose level suffices; failing that, the last one that could
        // train the unit at a higher level stays the candidate. With a required level of 3, levels
        // 1, 2, 4 give the third building, and levels 1, 2 give the second.
        if (construction->Level >= *required) break;
    }
    if (candidate) co_await ShowConstruction(*candidate);
}

Task<> ObjectLevelManagerBase::ShowConstructionThatUseWorkers() {
    for (const auto& [id, construction] : Constructions) {
        if (!construction || construction->IsActive()) continue;
        const auto data = construction->CurrentLevelUpgradeData();
        if (data && data->Workers != 0) co_return co_await ShowConstruction(*construction);
    }
}

Task<> ObjectLevelManagerBase::ShowConstructionCanHealUnitOfType(UnitType unitType) {
    for (const auto& [id, construction] : Constructions) {
        if (!construction) continue;
        const auto data = construction->CurrentLevelUpgradeData();
        if (data && data->Healer && data->Healer->CanHealUnitType(unitType)) {
            co_return co_await ShowConstruction(*construction);
        }
    }
}

} // namespace client
