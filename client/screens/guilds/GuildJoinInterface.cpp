#include "client/screens/guilds/GuildJoinInterface.h"

#include "client/core/modal/UIManagerBase.h"
#include "client/core/state/GameController.h"

namespace client {

void GuildJoinInterface::Initialize(GameController& gameController, UIManagerBase& uiManager,
                                    INetworkManager& networkManager) {
    _gameController = &gameController;
    _uiManager = uiManager;
    _networkManager = &networkManager;
}

void GuildJoinInterface::OnCreate() {
    Listen(SearchButton->Clicked, [this] {
        CurrentPage = 1;
        DoSearch();
    });
    Listen(NextButton->Clicked, [this] {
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
    ListenWhileEnabled(_gameController->GuildInfoChanged, &GuildJoinInterface::OnGuildInfoChanged);
}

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

bool GuildJoinInterface::CanJoinGuild(const GuildInfo& guild) const {
    const auto player = _gameController->Player();
    return player && std::ranges::find(guild.PendingInvites.OrEmpty(), player->Id) == guild.PendingInvites.end();
}

void GuildJoinInterface::OnSearchResponse(const GuildSearchResponse& response) {
    TogglePaginationButtons(true);
    if (response.CurrentPage != CurrentPage) return;

    const bool isEmpty = !response.Guilds || response.Guilds->empty();
    if (!isEmpty) {
        _currentGuilds.assign(response.Guilds.begin(), response.Guilds.end());
        GuildListAdapter->SetItems(_currentGuilds);
    } else if (CurrentPage == 1) {
        // Nothing found: the last search's guilds do not stand for this one.
        _currentGuilds.clear();
        GuildListAdapter->ClearItems();
    } else {
        // Beyond the last page: back to the page on show.
        CurrentPage = std::max(1, CurrentPage - 1);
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
        if (guild->Id == response.GuildId) guild->PendingInvites.OrCreate().push_back(player->Id);
    }
    GuildListAdapter->RefreshRows();
}

void GuildJoinInterface::OnGuildInfoChanged(const Ref<GuildInfo>& guild) {
    // An application that was accepted at once leaves nothing to wait for here.
    if (guild && _uiManager) _uiManager->CloseModal(GetObject());
}

} // namespace client
