// The responses that change the state and load no scene of the game. One that needs a profile or a land while there
// is none throws, and so stops where it is.

#include "client/core/state/GameController.h"
#include "engine/base/Log.h"
#include "engine/net/Headers.h"
#include "engine/signin/SignInServices.h"

namespace client {

namespace {

/// The first building with the id; a land sent without its list of buildings, or with a nil among them, is read as
/// far as it goes.
auto FindConstruction(const std::vector<Ref<LandCompositionItem>>& composition, Guid id) {
    return std::ranges::find_if(composition, [id](const auto& item) { return item && item->id == id; });
}

ChangeSet<LandEncounterItem> EncounterChangesOf(const RandomEncounterChangeSet& changes) {
    ChangeSet<LandEncounterItem> encounters;
    for (const auto& [type, state] : changes.Changes) {
        if (type == RandomEncounterChangeSet::ChangeType::Added) encounters.Added.push_back(state.Encounter.Encounter);
        if (type == RandomEncounterChangeSet::ChangeType::Removed)
            encounters.Removed.push_back(state.Encounter.Encounter);
    }
    return encounters;
}

} // namespace

void GameController::Apply(const PlayerDeltaUpdateResponse& response) {
    const auto& delta = response.Data;
    _player->ApplyDeltaUpdate(delta);

    if (delta.ResourcesChanged) ResourcesChanged.Raise(_player->resources);
    if (delta.ResourceLimitsChanged) ResourceLimitsChanged.Raise(_player->resourceLimits);
    if (delta.ArmyChanged) ArmyChanged.Raise();
    if (delta.RandomEncounters) EncountersChanged.Raise(EncounterChangesOf(*delta.RandomEncounters));
    if (delta.GlobalProducersChanged) GlobalProducersChanged.Raise(delta.GlobalProducersChanged);
    PreconditionMaybeChanged.Raise();
}

void GameController::Apply(const ResourceUpdateResponse& response) {
    _player->resources = *response.Resources;
    ResourcesChanged.Raise(_player->resources);
}

void GameController::Apply(const CreateConstructionResponse& response) {
    if (!response.LandCompositionItem) ThrowAbsent("construction");

    CurrentLand->composition.OrCreate().push_back(response.LandCompositionItem);
    LandCompositionItemChanged.Raise(response.LandCompositionItem);
    PreconditionMaybeChanged.Raise();
}

void GameController::Apply(const DestroyConstructionResponse& response) {
    LandCompositionItemDestroyed.Raise(response.id);

    if (auto& composition = CurrentLand->composition) {
        if (const auto found = FindConstruction(*composition, response.id); found != composition->end()) {
            composition->erase(found);
        }
    }
    PreconditionMaybeChanged.Raise();
}

void GameController::Apply(const ConstructionPartialUpdateResponse& response) {
    const auto& composition = CurrentLand->composition.OrEmpty();
    if (const auto found = FindConstruction(composition, response.ConstructionId); found != composition.end()) {
        // A copy of the record's pointer, since a subscriber may take the building off the land.
        const auto item = *found; // NOLINT(performance-unnecessary-copy-initialization)
        if (response.GridPosition) item->pos = *response.GridPosition;
        if (response.Level) item->level = *response.Level;
        if (response.TrainerConfig) item->trainer = response.TrainerConfig;
        if (response.UpgradeConfig) item->upgradeConfig = response.UpgradeConfig;
        if (response.HealerConfig) item->healer = response.HealerConfig;
        if (response.ProducerConfig) item->producer = response.ProducerConfig;
        LandCompositionItemChanged.Raise(item);
    }
    PreconditionMaybeChanged.Raise();
}

void GameController::Apply(const ZoneBlockerRemoveResponse& response) {
    // The land's driver takes the zone off the screen; the player's own land, from which the land is built again after
    // a battle or a visit, must lose it too.
    if (auto& blockers = _player->Land->ZoneBlockers) {
        std::erase_if(*blockers, [&](const LandZoneBlockerItem& blocker) { return blocker.Id == response.Id; });
    }
}

void GameController::Apply(const ConstructionResourceCollectResponse& response) {
    LandCompositionItemResourcesCollected.Raise(response.ConstructionId, response.Resources, response.Units);
}

void GameController::Apply(const GlobalProducerCollectResponse& response) {
    GlobalProducerResourcesCollected.Raise(response.ProducerId, response.Resources);
}

void GameController::Apply(const EncounterLeaveResponse& response) {
    EncounterLeave.Raise(response.IsVictory, response.Reward, response.UnitChanges);
}

void GameController::Apply(const GuildInfoResponse& response) {
    _guildInfo = response.GuildInfo;
    GuildInfoChanged.Raise(response.GuildInfo);
}

void GameController::Apply(const SocialBindUpdateResponse& response) {
    if (_player) {
        auto& linked = _player->LinkedSocial.OrCreate();
        if (response.SocialId.has_value()) {
            linked[response.SocialAuthType] = response.SocialId;
        } else {
            linked.erase(response.SocialAuthType);
        }
    }
    SocialLinkChanged.Raise(response.SocialAuthType, response.SocialId);
}

void GameController::Apply(const DeviceLinkUpdatedResponse& response) {
    if (!Headers::IsValidValue(response.Token)) {
        log::Error("The new session token holds a control character; keeping the old one");
        return;
    }

    SetToken(response.Token);
    _networkManager->Token = response.Token;
}

void GameController::Apply(const DefendersUpdateResponse& response) {
    _player->Defenders = response.Defenders;
}

void GameController::Apply(const ErrorResponse& response) {
    if (response.Exception == NetworkException::SessionOutdated) {
        _player->SessionKey.reset();
        _gameServices->SignOut();
    } else if (response.Exception == NetworkException::InvalidCredentials) {
        _isSignedOut = true;
        SetToken(std::nullopt);
        _networkManager->Token.reset();
        _networkManager->Disconnect();
        LoadScene(SceneLoading);
    }
}

} // namespace client
