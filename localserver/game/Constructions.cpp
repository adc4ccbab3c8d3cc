/*
 * Handles what the player does to the land: building, moving, upgrading, felling trees and
 * clearing blocked zones. New buildings and upgrades both go through StartNextLevel, which checks,
 * charges, raises the level and starts the timer. A later collect request ends the work and brings
 * its effects into force, and a speed-up in between only makes it due at once. Handlers change the
 * profile's land directly and then send the client the part that changed.
 */
#include "localserver/game/Handlers.h"
#include "localserver/game/Land.h"
#include "rules/economy/GameLogic.h"
#include "rules/grid/Bounds2i.h"

#include <algorithm>

namespace localserver {
namespace {

/// Farther from the middle, in cells, than any map reaches.
constexpr int LandReach = 64;

const ConstructionPrototype& PrototypeOf(const Visit& visit, const LandCompositionItem& item) {
    const auto prototype = visit.Config.Constructions.Get(item.type);
    Require(prototype, "There is no such type of construction");
    return *prototype;
}

// A type that the configuration does not know takes up one cell instead of being refused, so one
// such item does not block every other placement. Flipping swaps the sides: a size of 2 by 3
// becomes 3 by 2.
Vector2i FootprintOf(const Visit& visit, const LandCompositionItem& item) {
    const auto prototype = visit.Config.Constructions.Get(item.type);
    const Vector2i size = prototype ? prototype->size : Vector2i::one;
    return item.flipX ? Vector2i{size.y, size.x} : size;
}

/// Only other constructions are in the way, since only they are shown to the player as collisions.
void RequireRoom(const Visit& visit, const LandCompositionItem& item) {
    Require(item.pos.IsWithinBounds(Vector2i::one * -LandReach, Vector2i::one * LandReach),
            "The place is off the land");

    const Vector2i size = FootprintOf(visit, item);
    for (const auto& other : visit.Profile.Land->composition) {
        const bool overlaps = Vector2i::Intersect(item.pos, size, other->pos, FootprintOf(visit, *other)).has_value();
        // The item's own entry does not count, so a construction of 2 by 2 cells can be moved by a
        // single cell, onto part of its old place.
        Require(other->id == item.id || !overlaps, "The place is taken");
    }
}

// Serves new constructions and upgrades alike. All the checks and the payment come before the
// first change to the item, so a refusal leaves it as it was.
void StartNextLevel(Visit& visit, LandCompositionItem& item, bool isSpecialsSpendAllowed) {
    const auto level = PrototypeOf(visit, item).GetUpgradeData(item.level + 1);
    Require(level, "There is no further level");
    Require(visit.Meets(level->Preconditions), "A precondition is not met");
    Require(GameLogic(visit.Config).GetFreeWorkersCount(visit.Profile) >= level->Workers, "Too few workers are free");
    visit.Pay(level->Cost, isSpecialsSpendAllowed);

    // The level rises at the start of the work, not at its end. Until the upgrade is collected,
    // upgradeConfig is what marks the new level as unfinished.
    ++item.level;
    item.upgradeConfig = MakeRef<UpgradeConfig>();
    item.upgradeConfig->StartUpgrade(visit.Now, level->Time);
}

void SendLevel(Visit& visit, const LandCompositionItem& item) {
    visit.Send(ConstructionPartialUpdateResponse{.ConstructionId = item.id,
                                                 .UpgradeConfig = item.upgradeConfig,
                                                 .ProducerConfig = item.producer,
                                                 .Level = item.level});
}

} // namespace

void Handle(Visit& visit, const CreateConstructionRequest& request) {
    const auto item = MakeRef<LandCompositionItem>(
        {.id = Guid::NewGuid(), .type = request.type, .pos = request.pos, .flipX = request.IsFlipX});
    try {
        RequireAtHome(visit);
        Require(visit.Shared.Data.Buildable.contains(request.type), "That is not in the build menu");
        RequireRoom(visit, *item);
        StartNextLevel(visit, *item, request.IsSpecialsSpendAllowed);
    } catch (Refusal& refusal) {
        // By this code the client knows to take its preview away.
        refusal.Code = NetworkException::CreateConstructionFail;
        // Rethrows the same object, so the code set above travels with it. Exceptions of other
        // types pass by unchanged.
        throw;
    }

    // The item joins the land only once it is checked and paid for, so a refused request leaves
    // nothing behind to remove.
    visit.Profile.Land->composition.push_back(item);
    visit.Send(CreateConstructionResponse{item});
}

void Handle(Visit& visit, const ConstructionMoveRequest& request) {
    LandCompositionItem& item = RequireConstruction(visit, request.ConstructionId);
    Require(!PrototypeOf(visit, item).isStatic, "The construction cannot be moved");

    // The new place is tried on a copy that keeps the id, so a refusal leaves the real item where
    // it stands and the copy does not collide with it.
    LandCompositionItem moved = item;
    moved.pos = request.Position;
    moved.flipX = request.IsFlipX;
    RequireRoom(visit, moved);

    item = moved;
    visit.Send(ConstructionPartialUpdateResponse{.ConstructionId = item.id, .GridPosition = item.pos});
}

void Handle(Visit& visit, const DestroyConstructionRequest& request) {
    const LandCompositionItem& item = RequireConstruction(visit, request.id);
    Require(PrototypeOf(visit, item).isTree && request.Reason == DestroyConstructionReason::Chop,
            "Only trees are felled");

    // The amounts float over the tree, so they must arrive while it still stands.
    Amounts gained = Amounts::Empty();
    // A tree still under construction yields nothing, but it is removed all the same and the
    // client gets empty amounts.
    if (!item.IsUnderConstruction()) {
        const RewardData loot = visit.Grant(visit.Shared.Data.TreeLoot.Get(item.type));
        for (const auto& [resource, range] : loot.Resources.OrEmpty()) gained[resource] = range.Max;
    }
    visit.Send(ConstructionResourceCollectResponse{request.id, gained, Amounts::Empty()});

    // The item reference points into this list, so from here on only the id in the request may be
    // used.
    std::erase_if(*visit.Profile.Land->composition, [&](const auto& other) { return other->id == request.id; });
    visit.Send(DestroyConstructionResponse{request.id});
}

void Handle(Visit& visit, const ConstructionUpgradeRequest& request) {
    LandCompositionItem& item = RequireConstruction(visit, request.ConstructionId);
    // An item at level 3 accepts only a request for level 4. A repeat of that request is refused,
    // because the first one has raised the level already.
    Require(!item.IsUnderConstruction() && request.Level == item.level + 1, "That level is not the next");

    StartNextLevel(visit, item, request.IsSpecialsSpendAllowed);
    SendLevel(visit, item);
}

void Handle(Visit& visit, const ConstructionUpgradeSpeedUpRequest& request) {
    const LandCompositionItem& item = RequireConstruction(visit, request.ConstructionId);
    Require(item.IsUnderConstruction() && !item.IsUpgradeReadyAt(visit.Now), "There is nothing to speed up");

    // The price depends on the time left, so it has to be worked out before the upgrade is
    // finished. The player still collects the result with a separate request.
    visit.PayForTime(item.upgradeConfig->SecondsRemains(visit.Now));
    item.upgradeConfig->FinishUpgrade(visit.Now);
    SendLevel(visit, item);
}

void Handle(Visit& visit, const ConstructionUpgradeCollectRequest& request) {
    const LandCompositionItem& item = RequireConstruction(visit, request.ConstructionId);
    Require(item.IsUpgradeReadyAt(visit.Now), "The work is not finished");

    item.upgradeConfig->Reset();
    // Producers start before SendLevel, because that message carries the item's producer state to
    // the client.
    StartProducers(*visit.Profile.Land, visit.Config, visit.Now);
    UpdateResourceLimits(visit.Profile, visit.Config);
    SendLevel(visit, item);
}

void Handle(Visit& visit, const ZoneBlockerRemoveRequest& request) {
    RequireAtHome(visit);
    auto& blockers = visit.Profile.Land->ZoneBlockers;
    const auto isTheOne = [&](const LandZoneBlockerItem& blocker) { return blocker.Id == request.Id; };
    // The check does the removal too: it passes only if a blocker was erased. A repeated request
    // therefore finds none and is refused before any loot is granted.
    Require(blockers && std::erase_if(*blockers, isTheOne) > 0, "There is no such zone");

    visit.Grant(visit.Shared.Data.ZoneBlockerLoot);
    visit.Send(ZoneBlockerRemoveResponse{request.Id});
}

} // namespace localserver
