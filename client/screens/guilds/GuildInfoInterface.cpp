/*
 * Turns the guild held by GameController into what the screen shows, and clicks into server
 * requests. Load pulls the current guild, GuildInfoChanged brings later ones while the screen is
 * enabled, and both end in GameControllerOnGuildInfoChanged, which stores the guild and redraws
 * from it. Buttons and row callbacks read that stored guild when they are used and do not alter
 * it, so the screen changes when the next guild arrives. Initialize must come before OnEnable and
 * Load, which use the controller unchecked.
 */
#include "client/screens/guilds/GuildInfoInterface.h"

#include "client/core/modal/UIManagerBase.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/services/KnownPlayersCache.h"
#include "client/core/state/GameController.h"
#include "client/screens/UIManagerModalExtensions.h"

namespace client {

void GuildInfoInterface::Initialize(GameController& gameController, UIManagerBase& uiManager,
                                    INetworkManager& networkManager, KnownPlayersCache& playersCache) {
    _gameController = &gameController;
    _uiManager = uiManager;
    _networkManager = &networkManager;
    _playersCache = &playersCache;
}

void GuildInfoInterface::OnCreate() {
    Listen(GuildCreateButton->Clicked, [this] {
        if (_uiManager) OpenGuildCreateInterface(*_uiManager);
    });
    Listen(GuildJoinButton->Clicked, [this] {
        if (_uiManager) OpenGuildJoinInterface(*_uiManager);
    });
    Listen(GuildLeaveButton->Clicked, [this] {
        if (_guildInfo) Send(GuildLeaveRequest{.Id = _guildInfo->Id});
    });
    Listen(GuildDisbandButton->Clicked, [this] {
        if (_guildInfo) Send(GuildDisbandRequest{.Id = _guildInfo->Id});
    });

    // One resolver serves both lists, so a player is named alike among members and applicants.
    const auto resolve = [this](Guid id) { return ResolvePlayerName(id); };
    GuildMembersListAdapter->ResolvePlayerName = resolve;
    // The rights are asked when a row is filled, against the guild stored at that moment; without
    // a guild nobody can be kicked.
    GuildMembersListAdapter->CanKickPlayer = [this](Guid member) {
        return _guildInfo && _guildInfo->MemberCanKick(PlayerId(), member);
    };
    GuildMembersListAdapter->KickGuildMember = [this](Guid member) { Send(GuildLeaveRequest{.Id = member}); };
    GuildPendingInvitesListAdapter->ResolvePlayerName = resolve;
    GuildPendingInvitesListAdapter->CanManageInvites = [this](Guid) {
        return _guildInfo && _guildInfo->MemberCanAcceptInvite(PlayerId());
    };
    GuildPendingInvitesListAdapter->AcceptInvite = [this](Guid applicant) {
        Send(GuildInviteAcceptRequest{.PlayerId = applicant});
    };
    GuildPendingInvitesListAdapter->DeclineInvite = [this](Guid applicant) {
        if (_guildInfo) Send(GuildInviteRevokeRequest{.GuildId = _guildInfo->Id, .PlayerId = applicant});
    };
}

void GuildInfoInterface::OnEnable() {
    // Changes are not heard while the screen is disabled; Load makes up for them by reading the
    // current guild.
    ListenWhileEnabled(_gameController->GuildInfoChanged, &GuildInfoInterface::GameControllerOnGuildInfoChanged);
}

void GuildInfoInterface::Load() {
    GameControllerOnGuildInfoChanged(_gameController->GuildInfo());
}

// A player the cache does not know is shown by id.
std::string GuildInfoInterface::ResolvePlayerName(Guid id) const {
    if (const auto player = _playersCache->TryGet(id)) return player->Name;
    return id.ToString();
}

// Without a player this gives a default Guid, so the rights checks can be called without a check
// of their own.
Guid GuildInfoInterface::PlayerId() const {
    const auto player = _gameController->Player();
    return player ? player->Id : Guid();
}

void GuildInfoInterface::Send(const IRequest& request) const {
    _networkManager->SendRequest(request);
}

void GuildInfoInterface::GameControllerOnGuildInfoChanged(const Ref<GuildInfo>& guild) {
    // Stored before the lists get their items, because filling a row asks CanKickPlayer or
    // CanManageInvites, and both read _guildInfo. The other way round, rows could show the rights
    // of the former guild.
    _guildInfo = guild;
    const Guid self = PlayerId();
    // A server may send either list as nil, which shows as an empty one.
    const auto members = guild ? guild->Members.OrEmpty() : std::vector<GuildInfo::GuildMemberInfo>();
    const auto requests = guild ? guild->PendingInvites.OrEmpty() : std::vector<Guid>();

    if (guild) {
        // The subscription ends before the real name is set; otherwise a later change of language
        // would write the no-guild text over it.
        _noGuildName.Reset();
        GuildName->SetText(guild->Name.Text());
    } else {
        _noGuildName = NoGuildString.Follow([this](const std::string& text) { GuildName->SetText(text); });
    }
    NoGuildHint->SetActive(!guild);
    GuildDesc->SetText(guild ? guild->Description.Text() : "");

    std::string leader;
    // The first member with the leader's role is taken; if there is none, the text stays empty.
    for (const auto& member : members) {
        if (member.Role == GuildInfo::GuildMemberRole::Leader) {
            leader = ResolvePlayerName(member.Id);
            break;
        }
    }
    GuildLeader->SetText(leader);
    // The parent is switched rather than the text, so that whatever stands beside the name there
    // goes with it.
    GuildLeader->GetObject().Parent()->SetActive(static_cast<bool>(guild));
    GuildDesc->SetActive(static_cast<bool>(guild));

    GuildCreateButton->SetActive(!guild);
    GuildJoinButton->SetActive(!guild);
    GuildDisbandButton->SetActive(guild && guild->MemberCanDisband(self));
    GuildLeaveButton->SetActive(guild && guild->MemberCanLeave(self));

    // Without the right to view requests the tab is hidden and its list emptied too, whatever the
    // server sent.
    const bool seesRequests = guild && guild->MemberCanViewPendingInvites(self);
    GuildMembersListAdapter->SetItems(members);
    GuildPendingInvitesListAdapter->SetItems(seesRequests ? requests : std::vector<Guid>());

    auto& tabs = Tabs->panels.tabs;
    // The indices follow the order in which GuildInfoTemplate lists the tabs; change both
    // together.
    tabs.at(InfoTab)->SetActive(static_cast<bool>(guild));
    tabs.at(MembersTab)->SetActive(static_cast<bool>(guild));
    tabs.at(PendingTab)->SetActive(seesRequests);

    MembersTabLocalization->String.SetVariable("0", static_cast<int>(members.size()));
    PendingTabLocalization->String.SetVariable("0", static_cast<int>(requests.size()));
    // The members or pending tab may be open when the guild goes; the info panel is the one that
    // holds the no-guild hint.
    if (!guild) Tabs->CycleTo(InfoTab);
}

} // namespace client
