/*
 * Creates accounts, finds them again by token or social credential, opens sessions and answers the
 * requests about identity and lands. Tokens and credentials are hashed before they are stored in a
 * profile or compared, so lookups hash their input first and then scan the accounts. A new profile
 * comes from one function, which serves both new accounts and a reset. Creating an account or
 * signing in does not save it; IssueToken and Visit::Commit do.
 */
#include "localserver/game/Profiles.h"

#include "localserver/accounts/Secrets.h"
#include "localserver/game/Guilds.h"
#include "localserver/game/Handlers.h"
#include "localserver/game/Land.h"

#include <fmt/core.h>

#include <algorithm>

namespace localserver {
namespace {

/// The providers cannot be asked offline, so whoever holds the same credential is the same person.
std::string SocialIdOf(std::string_view credential) {
    return HashOf(credential);
}

// Scans the accounts one by one and returns a pointer into the saved map, so changes made through
// it reach the stored account.
template <class Test>
Account* FindAccount(Realm& realm, Test test) {
    for (auto& [id, account] : realm.Saves.Accounts) {
        if (test(*account.Profile)) return &account;
    }
    return nullptr;
}

Account* FindLinked(Realm& realm, SocialAuthType provider, const std::string& socialId) {
    return FindAccount(realm,
                       [&](const Player& player) { return player.LinkedSocial.OrEmpty().Get(provider) == socialId; });
}

Ref<Player> StartingProfile(const Realm& realm, Guid id, const String& name) {
    auto player = realm.Data.NewPlayer();
    player->Id = player->CurrentLandId = id;
    player->name = name;
    UpdateResourceLimits(*player, realm.Data.Config);
    // The start lies in the past, so the first harvest finds hours that have already run. A head
    // start of three periods pays three times the rate, up to the producer's limit.
    StartProducers(*player->Land, realm.Data.Config, realm.Now() - realm.Data.ProductionHeadStart);
    return player;
}

void SendLand(Visit& visit, Guid id) {
    LandResponse response{.Id = id};
    // Players, the computer's included, are tried first; an id that belongs to none of them is
    // looked up as a dungeon entrance.
    if (const auto owner = visit.Shared.FindPlayer(id)) {
        response.Land = owner->Land;
        response.OwnerName = owner->name;
        response.HasDefenders = !owner->Defenders.OrEmpty().empty();
    } else {
        const auto dungeon = FindDungeon(visit, id);
        Require(dungeon, "There is no such land", NetworkException::LandNotExist);
        response.Land = MakeRef<LandPrototype>(*dungeon);
    }

    // Set after the check above, so a refused request leaves the player on the former land.
    visit.Profile.CurrentLandId = id;
    visit.Send(response);
}

} // namespace

Account& CreateAccount(Realm& realm) {
    const Guid id = Guid::NewGuid();
    // With four accounts saved, the next is number 5 and is named "Settler 5".
    const std::size_t number = realm.Saves.Accounts.size() + 1;
    const auto profile = StartingProfile(realm, id, fmt::format("Settler {}", number));
    return realm.Saves.Accounts[id] = {.Number = number, .Profile = profile};
}

std::string IssueToken(Realm& realm, Account& account) {
    std::string token = NewSecret();
    // The hash goes under a new device id, so tokens issued earlier stay valid. The account is
    // saved here because it may not be the one whose visit is being committed.
    account.Profile->Devices.OrCreate()[Guid::NewGuid()] = HashOf(token);
    realm.Saves.Save(account);
    return token;
}

Account* FindByToken(Realm& realm, std::string_view token) {
    const std::string hash = HashOf(token);
    return FindAccount(realm, [&](const Player& player) {
        return std::ranges::any_of(player.Devices.OrEmpty(), [&](const auto& device) { return device.second == hash; });
    });
}

Account& SignInWith(Realm& realm, SocialAuthType provider, std::string_view credential) {
    if (Account* linked = FindLinked(realm, provider, SocialIdOf(credential))) return *linked;

    Account& account = CreateAccount(realm);
    // Linked before it is returned, so that the next sign-in with this credential finds this
    // account and creates no second one.
    account.Profile->LinkedSocial.OrCreate()[provider] = SocialIdOf(credential);
    return account;
}

void OpenSession(Visit& visit, const std::string& sessionKey) {
    // A client without a key has just started, and opens on its own land.
    const std::string key = sessionKey.empty() ? NewSecret() : sessionKey;
    if (sessionKey.empty()) visit.Profile.CurrentLandId = visit.Profile.Id;

    // Both must be set before SendProfile, which copies the key from the account into the message.
    visit.Holder.SessionKeyHash = HashOf(key);
    visit.Holder.SessionKey = key;
    visit.SendProfile();
    SendAcquaintances(visit);
}

void Handle(Visit& visit, const PingRequest& request) {
    // A client clock that runs two seconds ahead would give minus two seconds; the result is zero
    // instead.
    visit.Send(PingResponse{visit.Now, std::max(visit.Now - request.ClientTime, TimeSpan::zero())});
}

void Handle(Visit& visit, const LandRequest& request) {
    SendLand(visit, request.Id);
}

void Handle(Visit& visit, const SocialBindRequest& request) {
    const SocialAuthType provider = request.SocialAuthType;
    Require(provider == SocialAuthType::GooglePlay || provider == SocialAuthType::Facebook,
            "There is no such provider");
    Require(!request.SessionTicket.empty(), "The ticket is missing");

    // When the person already has another account, this device goes over to that one.
    const std::string socialId = SocialIdOf(request.SessionTicket);
    Account* linked = FindLinked(visit.Shared, provider, socialId);
    // An account that is already linked to this holder falls through, and the same link is written
    // again.
    if (linked && linked != &visit.Holder)
        return visit.Send(DeviceLinkUpdatedResponse{IssueToken(visit.Shared, *linked)});

    visit.Profile.LinkedSocial.OrCreate()[provider] = socialId;
    visit.Send(SocialBindUpdateResponse{provider, socialId});
}

void Handle(Visit& visit, const CheatsResetLandRequest&) {
    const auto fresh = StartingProfile(visit.Shared, visit.Profile.Id, visit.Profile.name);
    // Without the devices FindByToken would no longer recognise the player's tokens.
    fresh->Devices = visit.Profile.Devices;
    fresh->LinkedSocial = visit.Profile.LinkedSocial;
    // The contents are overwritten in place, because the visit and the account refer to the same
    // profile object.
    visit.Profile = *fresh;
    // These two belong to the account and not to the profile. Left as they were, they would keep
    // finished quests from being given again and delay the random encounters.
    visit.Holder.CompletedQuests.clear();
    visit.Holder.RespawnTicks.clear();

    visit.SendProfile();
    SendLand(visit, visit.Profile.Id);
}

} // namespace localserver
