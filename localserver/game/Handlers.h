/*
 * Carries out requests on behalf of one player: HandleRequest takes a request by its interface,
 * and the Handle overloads take one concrete request type each. A handler reads and changes the
 * profile through the visit and queues its answers with Visit::Send. The answers leave when
 * Visit::Commit runs, which also adds the delta and moves the quests on, so a handler does neither
 * itself.
 */
#pragma once

#include "localserver/game/Visit.h"
#include "protocol/messages/Requests.h"

namespace localserver {

/// Carries out a request, or throws a `Refusal`.
void HandleRequest(Visit& visit, const IRequest& request);

// Constructions.cpp
void Handle(Visit& visit, const CreateConstructionRequest& request);
void Handle(Visit& visit, const ConstructionMoveRequest& request);
void Handle(Visit& visit, const DestroyConstructionRequest& request);
void Handle(Visit& visit, const ConstructionUpgradeRequest& request);
void Handle(Visit& visit, const ConstructionUpgradeSpeedUpRequest& request);
void Handle(Visit& visit, const ConstructionUpgradeCollectRequest& request);
void Handle(Visit& visit, const ZoneBlockerRemoveRequest& request);

// Production.cpp
void Handle(Visit& visit, const ConstructionResourceCollectRequest& request);
// Collecting before a whole period has passed answers with empty amounts instead of refusing.
void Handle(Visit& visit, const GlobalProducerCollectRequest& request);

// Army.cpp
void Handle(Visit& visit, const ConstructionTrainRequest& request);
void Handle(Visit& visit, const ConstructionTrainCancelRequest& request);
void Handle(Visit& visit, const ConstructionTrainInstantRequest& request);
void Handle(Visit& visit, const ConstructionTrainCollectRequest& request);
void Handle(Visit& visit, const ConstructionHealRequest& request);
void Handle(Visit& visit, const ConstructionHealCancelRequest& request);
void Handle(Visit& visit, const ConstructionHealInstantRequest& request);
void Handle(Visit& visit, const ConstructionHealCollectRequest& request);
void Handle(Visit& visit, const UpgradeUnitRequest& request);
void Handle(Visit& visit, const UpgradeUnitCollectRequest& request);

// Battles.cpp
void Handle(Visit& visit, const EncounterEnterRequest& request);
void Handle(Visit& visit, const EncounterCommandRequest& request);
void Handle(Visit& visit, const EncounterLeaveRequest& request);
void Handle(Visit& visit, const DefendersUpdateRequest& request);

// Guilds.cpp
void Handle(Visit& visit, const GuildCreateRequest& request);
void Handle(Visit& visit, const GuildSearchRequest& request);
void Handle(Visit& visit, const GuildInviteRequest& request);
void Handle(Visit& visit, const GuildInviteAcceptRequest& request);
void Handle(Visit& visit, const GuildInviteRevokeRequest& request);
void Handle(Visit& visit, const GuildLeaveRequest& request);
void Handle(Visit& visit, const GuildDisbandRequest& request);
void Handle(Visit& visit, const ChatRequest& request);

// Profiles.cpp
void Handle(Visit& visit, const PingRequest& request);
// Accepts the id of a player or of a dungeon entrance on the player's own land, and makes it the
// current land.
void Handle(Visit& visit, const LandRequest& request);
// May answer with a token for another account, in which case the present account stays unlinked.
void Handle(Visit& visit, const SocialBindRequest& request);
// Keeps the id, name, devices and social links and replaces the rest of the profile.
void Handle(Visit& visit, const CheatsResetLandRequest& request);

} // namespace localserver
