#pragma once

#include "client/core/network/INetworkManager.h"
#include "client/screens/guilds/GuildLists.h"
#include "engine/ui/controls/TextField.h"

namespace client {

class GameController;
class UIManagerBase;

/// Pages through the server's guilds, and asks to join one. It closes once the player belongs to a guild, which the
/// guild screen beneath then shows.
class GuildJoinInterface final : public Component {
public:
    static constexpr int PageSize = 10;

    Handle<ui::Button> PrevButton;
    Handle<ui::Button> NextButton;
    Handle<ui::Text> Page;
    Handle<ui::TextField> SearchText;
    Handle<ui::Button> SearchButton;
    Handle<GuildListAdapter> GuildListAdapter;

    int CurrentPage = 1;

    void Initialize(GameController& gameController, UIManagerBase& uiManager, INetworkManager& networkManager);

    void Load();
    void DoSearch();
    void TogglePaginationButtons(bool interactable);
    void UpdateCurrentPage();
    bool CanJoinGuild(const GuildInfo& guild) const;
    int GetAbsoluteOffset(int index) const { return index + CurrentPage * PageSize - (PageSize - 1); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnSearchResponse(const GuildSearchResponse& response);
    void OnInviteResponse(const GuildInviteResponse& response);
    void OnGuildInfoChanged(const Ref<GuildInfo>& guild);

    std::vector<Ref<GuildInfo>> _currentGuilds;
    GameController* _gameController = nullptr;
    Handle<UIManagerBase> _uiManager;
    INetworkManager* _networkManager = nullptr;
};

} // namespace client
