/*
 * Runs a paged search for guilds and the requests to join them. The search and arrow buttons set
 * CurrentPage and call DoSearch, which locks the arrows until OnSearchResponse fills the list and
 * sets them again. A successful join comes back through OnInviteResponse, which notes the player
 * among the guild's invites so that CanJoinGuild turns false for that row. Answers are heard only
 * while the screen is enabled.
 */
#include "client/screens/guilds/GuildJoinInterface.h"

#include "client/core/state/GameController.h"

namespace client {

void GuildJoinInterface::Initialize(GameController& gameController, INetworkManager& networkManager) {
    _gameController = &gameController;
    _networkManager = &networkManager;
}

void GuildJoinInterface::OnCreate() {
    Listen(SearchButton->Clicked, [this] {
        // A new query starts over, since the old page may lie beyond its results.
        CurrentPage = 1;
        DoSearch();
    });
    Listen(NextButton->Clicked, [this] {
        // Raised before the page is known to exist; an empty answer lowers it again.
        ++CurrentPage;
        DoSearch();
    });
    Listen(PrevButton->Clicked, [this] {
        CurrentPage = std::max(1, CurrentPage - 1);
        DoSearch();
    });

    GuildListAdapter->CanJoinGuild = [this](const GuildInfo& guild) { return CanJoinGuild(guild); };
    GuildListAdapter->GetAbsoluteOffset = [this](int index) { return GetAbsoluteOffset(index); };
    GuildListAdapter->JoinGuild = [this](Guid guild) { _networkManager->SendRequest(GuildInviteRequest{guild}); };
}

void GuildJoinInterface::OnEnable() {
    ListenWhileEnabled(_networkManager->On<GuildSearchResponse>(), &GuildJoinInterface::OnSearchResponse);
    ListenWhileEnabled(_networkManager->On<GuildInviteResponse>(), &GuildJoinInterface::OnInviteResponse);
}

// The search text is left alone, so the last query is asked again from page 1.
void GuildJoinInterface::Load() {
    CurrentPage = 1;
    UpdateCurrentPage();
    DoSearch();
}

void GuildJoinInterface::DoSearch() {
    TogglePaginationButtons(false);
    _networkManager->SendRequest(GuildSearchRequest{.Page = CurrentPage, .Query = SearchText->GetText()});
}

void GuildJoinInterface::TogglePaginationButtons(bool interactable) {
    PrevButton->SetInteractable(interactable);
    NextButton->SetInteractable(interactable);
}

void GuildJoinInterface::UpdateCurrentPage() {
    Page->SetNumber(CurrentPage);
}

// False without a player, or when the player has already asked. A guild whose invites are nil
// counts as having none.
bool GuildJoinInterface::CanJoinGuild(const GuildInfo& guild) const {
    const auto player = _gameController->Player();
    const auto& invites = guild.PendingInvites.OrEmpty();
    return player && std::ranges::find(invites, player->Id) == invites.end();
}

void GuildJoinInterface::OnSearchResponse(const GuildSearchResponse& response) {
    TogglePaginationButtons(true);
    // Drops the answer to a page no longer wanted: if page 3 is on its way when Search sets
    // CurrentPage to 1, the answer for 3 is ignored.
    if (response.CurrentPage != CurrentPage) return;

    if (response.Guilds.OrEmpty().empty()) {
        // Beyond the last page, or nothing found: the guilds on show stay.
        CurrentPage = std::max(1, CurrentPage - 1);
    } else {
        // A nil among the guilds is no guild to show.
        _currentGuilds.clear();
        std::ranges::copy_if(*response.Guilds, std::back_inserter(_currentGuilds),
                             [](const auto& guild) { return static_cast<bool>(guild); });
        GuildListAdapter->SetItems(_currentGuilds);
    }
    NextButton->SetInteractable(response.HasMore);
    PrevButton->SetInteractable(response.CurrentPage > 1);
    UpdateCurrentPage();
}

void GuildJoinInterface::OnInviteResponse(const GuildInviteResponse& response) {
    if (!response.Result) return;

    const auto player = _gameController->Player();
    if (!player) return;
    for (const auto& guild : _currentGuilds) {
        // The list's rows hold these same guilds by Ref, so adding the player here is enough for
        // the refresh below to find it.
        if (guild->Id == response.GuildId) guild->PendingInvites.OrCreate().push_back(player->Id);
    }
    GuildListAdapter->RefreshRows();
}

} // namespace client
