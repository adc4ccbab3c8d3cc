/*
 * Runs the guilds: founding, searching, applying, leaving, disbanding and chat. The guilds live in
 * the realm's saves, shared by all players, so a change is published: saved, then delivered to
 * every member. Every new member, the founder included, enters through Admit, which also withdraws
 * that player's other applications. A guild with a computer leader takes an applicant at once,
 * while other guilds keep a list for their leader to decide on.
 */
#include "localserver/game/Guilds.h"

#include "localserver/game/Handlers.h"
#include "rules/economy/GameLogic.h"

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {

using Role = GuildInfo::GuildMemberRole;

// In bytes.
constexpr std::size_t LongestName = 120;
constexpr std::size_t LongestDescription = 2000;

std::string LowerCase(std::string text) {
    // The cast is needed because tolower is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Ids that match no player are skipped, so the answer can be shorter than the list. The list is
// created first, so it is present even when it stays empty.
KnownPlayersResponse Introduce(const Realm& realm, const std::vector<Guid>& ids) {
    KnownPlayersResponse response;
    response.PlayerSummaries.OrCreate();
    for (const Guid id : ids) {
        const auto player = realm.FindPlayer(id);
        if (player) response.PlayerSummaries.push_back(MakeRef<PlayerSummary>(PlayerSummary::From(*player)));
    }
    return response;
}

/// The names go first, as the guild's screen looks them up when the guild arrives.
std::vector<IResponse> Describe(const Realm& realm, const Ref<GuildInfo>& guild) {
    // An empty answer tells the client that the player has no guild.
    if (!guild) return {GuildInfoResponse{}};

    // A copy, so that adding the members below does not turn them into applicants. Applicants need
    // names too, as they appear in the guild's data.
    std::vector<Guid> people = *guild->PendingInvites;
    for (const auto& member : guild->Members) people.push_back(member.Id);
    return {Introduce(realm, people), GuildInfoResponse{guild}};
}

void TellMembers(const Realm& realm, const GuildInfo& guild, const std::vector<IResponse>& responses) {
    for (const auto& member : guild.Members) realm.Deliver(member.Id, responses);
}

// Call this after the change is complete. Only current members are told, so anyone just removed
// must be informed separately.
void Publish(const Realm& realm, const Ref<GuildInfo>& guild) {
    realm.Saves.Save(guild);
    TellMembers(realm, *guild, Describe(realm, guild));
}

void Admit(const Realm& realm, const Ref<GuildInfo>& guild, Guid playerId, Role role) {
    for (const auto& [id, other] : realm.Saves.Guilds) {
        // The erase comes first in the condition so that it runs for the joined guild as well. If
        // a player applied to A and B and joins A, B is published here, while A is published once
        // below, with its new member in place.
        if (std::erase(*other->PendingInvites, playerId) > 0 && other != guild) Publish(realm, other);
    }
    guild->Members.push_back({playerId, role});
    Publish(realm, guild);
}

Ref<GuildInfo> RequireOwnGuild(const Visit& visit) {
    auto guild = visit.Shared.GuildOf(visit.Profile.Id);
    Require(guild, "The player is in no guild");
    return guild;
}

bool HasApplied(const GuildInfo& guild, Guid playerId) {
    return std::ranges::find(guild.PendingInvites, playerId) != guild.PendingInvites.end();
}

// Looks only in the caller's own guild, so a leader cannot decide for another one. An applicant
// who has meanwhile joined any guild fails the last check, as Admit has struck them off the lists.
Ref<GuildInfo> RequireApplication(const Visit& visit, Guid applicant) {
    auto guild = RequireOwnGuild(visit);
    Require(guild->MemberCanAcceptInvite(visit.Profile.Id), "Only the leader decides on applications");
    Require(HasApplied(*guild, applicant), "That player has not applied");
    return guild;
}

} // namespace

void SendAcquaintances(Visit& visit) {
    visit.Send(Introduce(visit.Shared, visit.Profile.Friends.OrEmpty()));
    for (IResponse& response : Describe(visit.Shared, visit.Shared.GuildOf(visit.Profile.Id))) {
        visit.Send(std::move(response));
    }
}

void Handle(Visit& visit, const GuildCreateRequest& request) {
    auto& guilds = visit.Shared.Saves.Guilds;
    Require(!visit.Shared.GuildOf(visit.Profile.Id), "The player is in a guild already");
    Require(!request.Name.empty() && request.Name.size() <= LongestName, "That is no name for a guild");
    Require(request.Description.size() <= LongestDescription, "The description is too long");
    for (const auto& [id, other] : guilds) {
        // Case is ignored, so Wolves and WOLVES count as the same name. The error code sets this
        // refusal apart from the others.
        Require(LowerCase(other->Name) != LowerCase(request.Name), "The name is taken",
                NetworkException::GuildAlreadyExist);
    }

    const auto guild =
        MakeRef<GuildInfo>({.Id = Guid::NewGuid(), .Name = request.Name, .Description = request.Description});
    // Stored before Admit, which adds the founder to the still empty member list and publishes the
    // guild.
    guilds[guild->Id] = guild;
    Admit(visit.Shared, guild, visit.Profile.Id, Role::Leader);
}

void Handle(Visit& visit, const GuildSearchRequest& request) {
    // Page 0 would make the range below start before the beginning of the list.
    Require(request.Page >= 1, "Pages count from 1");

    std::vector<Ref<GuildInfo>> found;
    for (const auto& [id, guild] : visit.Shared.Saves.Guilds) {
        // The query may stand anywhere in the name, in any case. An empty query matches every
        // guild.
        if (LowerCase(guild->Name).find(LowerCase(request.Query)) != std::string::npos) found.push_back(guild);
    }
    std::ranges::sort(found, {}, [](const auto& guild) { return guild->Name.Text(); });

    // If a page held 10 and 23 guilds were found, page 3 would run from 20 to 23 and be the last.
    // Page 5 would have both ends cut to 23 and come out empty.
    const auto endOfPage = [&](std::ptrdiff_t page) {
        return found.begin() + std::min(page * GameLogic::GuildsPerPage, std::ssize(found));
    };
    const auto end = endOfPage(request.Page);
    visit.Send(GuildSearchResponse{request.Page, end != found.end(), std::vector(endOfPage(request.Page - 1), end)});
}

void Handle(Visit& visit, const GuildInviteRequest& request) {
    const Realm& realm = visit.Shared;
    const Guid applicant = visit.Profile.Id;
    const auto found = realm.Saves.Guilds.find(request.GuildId);
    const bool isPossible = found != realm.Saves.Guilds.end() && !realm.GuildOf(applicant);
    // The applicant gets an answer either way; an impossible application is reported in the reply,
    // not thrown as a refusal.
    realm.Deliver(applicant, {GuildInviteResponse{request.GuildId, isPossible}});
    if (!isPossible) return;

    const Ref<GuildInfo> guild = found->second;
    // A founder is admitted to an empty list and later members are added at the end, so the leader
    // stands first.
    const Guid leader = guild->Members[0].Id;
    if (realm.IsComputer(leader)) {
        Admit(realm, guild, applicant, Role::Member);
        visit.Send(ChatResponse{visit.Now, ChatType::Guild, leader, realm.Data.GuildGreeting});
    } else if (!HasApplied(*guild, applicant)) {
        // Reached only by someone not yet on the list, so applying twice neither adds a second
        // entry nor publishes again.
        guild->PendingInvites.push_back(applicant);
        Publish(realm, guild);
    }
}

void Handle(Visit& visit, const GuildInviteAcceptRequest& request) {
    Admit(visit.Shared, RequireApplication(visit, request.PlayerId), request.PlayerId, Role::Member);
}

void Handle(Visit& visit, const GuildInviteRevokeRequest& request) {
    const auto guild = RequireApplication(visit, request.PlayerId);
    Require(guild->Id == request.GuildId, "That is another guild");

    std::erase(*guild->PendingInvites, request.PlayerId);
    Publish(visit.Shared, guild);
}

void Handle(Visit& visit, const GuildLeaveRequest& request) {
    // The guild's own id means leaving it, and a member's means throwing that member out.
    const auto guild = RequireOwnGuild(visit);
    const Guid actor = visit.Profile.Id;
    const bool isLeaving = request.Id == guild->Id;
    Require(isLeaving ? guild->MemberCanLeave(actor) : guild->MemberCanKick(actor, request.Id), "That is not allowed");

    const Guid leaver = isLeaving ? actor : request.Id;
    std::erase(*guild->Members, GuildInfo::GuildMemberInfo{leaver});
    Publish(visit.Shared, guild);
    // The leaver is off the member list by now, so Publish has passed them by and they need their
    // own notice.
    visit.Shared.Deliver(leaver, {GuildInfoResponse{}});
}

void Handle(Visit& visit, const GuildDisbandRequest& request) {
    const auto guild = RequireOwnGuild(visit);
    Require(guild->Id == request.Id && guild->MemberCanDisband(visit.Profile.Id), "Only its leader disbands a guild");

    visit.Shared.Saves.RemoveGuild(guild->Id);
    // The guild is gone from the saves, but the local reference keeps its member list alive for
    // this last message.
    TellMembers(visit.Shared, *guild, {GuildInfoResponse{}});
}

void Handle(Visit& visit, const ChatRequest& request) {
    Require(request.ChatType == ChatType::Guild && !request.Message.empty(), "Only a guild's chat can be written to");

    const ChatResponse line{visit.Now, ChatType::Guild, visit.Profile.Id, request.Message};
    // The writer is a member too, so their own line comes back to them by the same path.
    TellMembers(visit.Shared, *RequireOwnGuild(visit), {line});
}

} // namespace localserver
