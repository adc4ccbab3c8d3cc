/*
 * Fills the rows of three guild lists and passes their clicks on. SetItems keeps the data and
 * rebuilds the rows if the list is active; otherwise OnEnable does so later from the kept data.
 * Row listeners are attached when a holder is created, while FillHolder writes the item of the
 * holder's current index into it. Callbacks may be unset: the action is then skipped, and the
 * buttons that depend on a right are hidden.
 */
#include "client/screens/guilds/GuildLists.h"

namespace client {

namespace {

// Falls back to the id when there is no resolver or it returns an empty name, so a row is not left
// blank.
std::string NameOf(const std::function<std::string(Guid)>& resolve, Guid id) {
    std::string name = resolve ? resolve(id) : std::string();
    return name.empty() ? id.ToString() : name;
}

} // namespace

void GuildMembersListAdapter::SetItems(std::vector<GuildInfo::GuildMemberInfo> items) {
    Data = std::move(items);
    // Skipping this while inactive loses nothing, as OnEnable resets from Data.
    if (IsActiveAndEnabled()) Reset(static_cast<int>(Data.size()));
}

void GuildMembersListAdapter::OnEnable() {
    ListAdapter::OnEnable();
    Reset(static_cast<int>(Data.size()));
}

void GuildMembersListAdapter::OnHolderCreated(GuildMemberRowHolder& holder) {
    // The index is read at the click, not captured, because a holder can be filled again for
    // another member. The bound covers a row left from a longer list: index 7 with 5 items does
    // nothing.
    Listen(holder.KickButton->Clicked, [this, &holder] {
        if (KickGuildMember && holder.ItemIndex < std::ssize(Data)) KickGuildMember(Data[holder.ItemIndex].Id);
    });
}

void GuildMembersListAdapter::FillHolder(GuildMemberRowHolder& holder) {
    const auto& member = Data.at(holder.ItemIndex);
    holder.Name->SetText(NameOf(ResolvePlayerName, member.Id));
    // The role's own name, in every language.
    holder.Role->SetText(member.Role == GuildInfo::GuildMemberRole::Leader ? "Leader" : "Member");
    holder.KickButton->SetActive(CanKickPlayer && CanKickPlayer(member.Id));
}

void GuildPendingInvitesListAdapter::SetItems(std::vector<Guid> items) {
    Data = std::move(items);
    if (IsActiveAndEnabled()) Reset(static_cast<int>(Data.size()));
}

void GuildPendingInvitesListAdapter::OnEnable() {
    ListAdapter::OnEnable();
    Reset(static_cast<int>(Data.size()));
}

void GuildPendingInvitesListAdapter::OnHolderCreated(GuildPendingInvitesHolder& holder) {
    Listen(holder.AcceptInviteButton->Clicked, [this, &holder] {
        if (AcceptInvite && holder.ItemIndex < std::ssize(Data)) AcceptInvite(Data[holder.ItemIndex]);
    });
    Listen(holder.DeclineInviteButton->Clicked, [this, &holder] {
        if (DeclineInvite && holder.ItemIndex < std::ssize(Data)) DeclineInvite(Data[holder.ItemIndex]);
    });
}

void GuildPendingInvitesListAdapter::FillHolder(GuildPendingInvitesHolder& holder) {
    const Guid applicant = Data.at(holder.ItemIndex);
    holder.Name->SetText(NameOf(ResolvePlayerName, applicant));
    // One right governs both buttons, so they appear and vanish together.
    const bool canManage = CanManageInvites && CanManageInvites(applicant);
    holder.AcceptInviteButton->SetActive(canManage);
    holder.DeclineInviteButton->SetActive(canManage);
}

void GuildListAdapter::SetItems(std::vector<Ref<GuildInfo>> items) {
    Data = std::move(items);
    if (IsActiveAndEnabled()) Reset(static_cast<int>(Data.size()));
}

void GuildListAdapter::OnEnable() {
    ListAdapter::OnEnable();
    Reset(static_cast<int>(Data.size()));
}

void GuildListAdapter::OnHolderCreated(GuildInfoItemHolder& holder) {
    Listen(holder.JoinButton->Clicked, [this, &holder] {
        // Locked before the request goes out, so a second click cannot send another; the next
        // FillHolder sets it anew.
        holder.JoinButton->SetInteractable(false);
        if (JoinGuild && holder.ItemIndex < std::ssize(Data)) JoinGuild(Data[holder.ItemIndex]->Id);
    });
}

void GuildListAdapter::FillHolder(GuildInfoItemHolder& holder) {
    // The item is dereferenced unchecked, so no Ref in Data may be nil; GuildJoinInterface filters
    // them out.
    const GuildInfo& guild = *Data.at(holder.ItemIndex);
    holder.Number->SetNumber(GetAbsoluteOffset ? GetAbsoluteOffset(holder.ItemIndex) : holder.ItemIndex + 1);
    holder.Title->SetText(guild.Name);
    const bool canJoin = CanJoinGuild && CanJoinGuild(guild);
    holder.JoinButton->SetActive(canJoin);
    // Undoes the lock a click left on this holder, which may now show another guild.
    holder.JoinButton->SetInteractable(canJoin);
    // Label and button are opposites: exactly one of them is active in a filled row.
    holder.PendingApproval->SetActive(!canJoin);
}

} // namespace client
