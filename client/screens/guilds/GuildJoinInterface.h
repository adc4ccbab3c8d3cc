/*
 * Holds the widgets and paging state of the guild search; CurrentPage is both what a request asks
 * for and what its answer is checked against.
 */
#pragma once

#include "client/core/network/INetworkManager.h"
#include "client/screens/guilds/GuildLists.h"
#include "engine/ui/controls/TextField.h"

namespace client {

class GameController;

/// Pages through the server's guilds, and asks to join one.
class GuildJoinInterface final : public Component {
public:
    // Used for numbering rows and not sent with the search, so the numbers run on correctly only
    // if the server's pages have this length.
    static constexpr int PageSize = 10;

    Handle<ui::Button> PrevButton;
    Handle<ui::Button> NextButton;
    Handle<ui::Text> Page;
    Handle<ui::TextField> SearchText;
    Handle<ui::Button> SearchButton;
    Handle<GuildListAdapter> GuildListAdapter;

    // Counts from 1; the class's own decrements stop there.
    int CurrentPage = 1;

    void Initialize(GameController& gameController, INetworkManager& networkManager);

    void Load();
    void DoSearch();
    void TogglePaginationButtons(bool interactable);
    void UpdateCurrentPage();
    bool CanJoinGuild(const GuildInfo& guild) const;
    // Numbers rows from 1 across pages: index 0 on page 1 gives 0 + 10 - 9 = 1, index 4 on page 3
    // gives 4 + 30 - 9 = 25.
    int GetAbsoluteOffset(int index) const { return index + CurrentPage * PageSize - (PageSize - 1); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnSearchResponse(const GuildSearchResponse& response);
    void OnInviteResponse(const GuildInviteResponse& response);

    std::vector<Ref<GuildInfo>> _currentGuilds;
    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
};

} // namespace client
