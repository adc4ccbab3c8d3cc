#pragma once

#include "client/core/network/INetworkManager.h"
#include "client/core/text/LocalizationConst.h"
#include "client/core/widgets/ButtonTabs.h"
#include "client/screens/guilds/GuildLists.h"
#include "engine/ui/graphics/LocalizedText.h"

namespace client {

class GameController;
class KnownPlayersCache;
class UIManagerBase;

/// The player's guild as the server last sent it: its members and, for its leader, who has asked to join. Without
/// a guild it offers to found or to find one.
class GuildInfoInterface final : public Component {
public:
    static constexpr int InfoTab = 0, MembersTab = 1, PendingTab = 2;

    Handle<ui::Text> GuildName;
    /// The name shown without a guild.
    LocalizedString NoGuildString{LocalizationConst::CollectionUI, "ui.guild.no_guild"};
    /// Tells a player without a guild what the buttons below offer.
    Handle<Object> NoGuildHint;
    Handle<ui::Text> GuildDesc;
    Handle<ui::Text> GuildLeader;
    Handle<ui::Button> GuildCreateButton;
    Handle<ui::Button> GuildJoinButton;
    Handle<ui::Button> GuildLeaveButton;
    Handle<ui::Button> GuildDisbandButton;
    Handle<GuildMembersListAdapter> GuildMembersListAdapter;
    Handle<GuildPendingInvitesListAdapter> GuildPendingInvitesListAdapter;
    Handle<ui::LocalizedText> MembersTabLocalization;
    Handle<ui::LocalizedText> PendingTabLocalization;
    Handle<ButtonTabs> Tabs;

    void Initialize(GameController& gameController, UIManagerBase& uiManager, INetworkManager& networkManager,
                    KnownPlayersCache& playersCache);

    void Load();

    std::string ResolvePlayerName(Guid id) const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void GameControllerOnGuildInfoChanged(const Ref<GuildInfo>& guild);
    Guid PlayerId() const;
    void Send(const IRequest& request) const;

    Ref<GuildInfo> _guildInfo;
    /// Keeps the no-guild name in the selected language while it is shown.
    Subscription _noGuildName;
    GameController* _gameController = nullptr;
    Handle<UIManagerBase> _uiManager;
    INetworkManager* _networkManager = nullptr;
    KnownPlayersCache* _playersCache = nullptr;
};

} // namespace client
