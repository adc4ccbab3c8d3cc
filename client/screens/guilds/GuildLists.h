/*
 * Declares, for members, join requests and found guilds, a row holder that finds its widgets by
 * name and an adapter that fills it. The adapters know nothing of the network or the player: what
 * a row may do is asked, and what a click does is told, through std::function fields which the
 * owning screen sets.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/lists/ListAdapter.h"
#include "rules/base/Ref.h"
#include "rules/guild/GuildInfo.h"

#include <functional>

// The lists of the guild screens. Each shows what it was last given; the screen answers its rows' buttons.
namespace client {

// The names must match those given in MemberRowTemplate. The lookups run after the RowHolder base
// is built on the root, which Find relies on.
struct GuildMemberRowHolder : ui::RowHolder {
    explicit GuildMemberRowHolder(Object& root) : RowHolder(root) {}

    Handle<ui::Text> Name = Find<ui::Text>("Name");
    Handle<ui::Text> Role = Find<ui::Text>("Role");
    Handle<ui::Button> KickButton = Find<ui::Button>("KickButton");
};

class GuildMembersListAdapter final : public ui::ListAdapter<GuildMemberRowHolder> {
public:
    // Set the callbacks before rows are filled; assigning one later does not redraw the rows on
    // show.
    std::function<std::string(Guid)> ResolvePlayerName;
    std::function<bool(Guid)> CanKickPlayer;
    std::function<void(Guid)> KickGuildMember;

    // Change it through SetItems: a direct write leaves the row count as it was.
    std::vector<GuildInfo::GuildMemberInfo> Data;

    void SetItems(std::vector<GuildInfo::GuildMemberInfo> items);
    void ClearItems() { SetItems({}); }

protected:
    void OnEnable() override;
    void OnHolderCreated(GuildMemberRowHolder& holder) override;
    void FillHolder(GuildMemberRowHolder& holder) override;
};

// Its names are those of PendingRowTemplate; a renamed element there must be renamed here.
struct GuildPendingInvitesHolder : ui::RowHolder {
    explicit GuildPendingInvitesHolder(Object& root) : RowHolder(root) {}

    Handle<ui::Text> Name = Find<ui::Text>("Name");
    Handle<ui::Button> AcceptInviteButton = Find<ui::Button>("AcceptInviteButton");
    Handle<ui::Button> DeclineInviteButton = Find<ui::Button>("DeclineInviteButton");
};

class GuildPendingInvitesListAdapter final : public ui::ListAdapter<GuildPendingInvitesHolder> {
public:
    std::function<std::string(Guid)> ResolvePlayerName;
    // Asked with the applicant's id for each row filled; unset, it counts as no.
    std::function<bool(Guid)> CanManageInvites;
    // Both actions receive the applicant's id, not the guild's; the screen adds the guild where a
    // request needs it.
    std::function<void(Guid)> AcceptInvite;
    std::function<void(Guid)> DeclineInvite;

    std::vector<Guid> Data;

    void SetItems(std::vector<Guid> items);
    void ClearItems() { SetItems({}); }

protected:
    void OnEnable() override;
    void OnHolderCreated(GuildPendingInvitesHolder& holder) override;
    void FillHolder(GuildPendingInvitesHolder& holder) override;
};

// Its names are those of GuildRowTemplate.
struct GuildInfoItemHolder : ui::RowHolder {
    explicit GuildInfoItemHolder(Object& root) : RowHolder(root) {}

    Handle<ui::Text> Title = Find<ui::Text>("Title");
    Handle<ui::Text> Number = Find<ui::Text>("Number");
    Handle<ui::Button> JoinButton = Find<ui::Button>("JoinButton");
    // Only switched on and off by the adapter; its wording comes from the template.
    Handle<ui::Text> PendingApproval = Find<ui::Text>("PendingApproval");
};

class GuildListAdapter final : public ui::ListAdapter<GuildInfoItemHolder> {
public:
    std::function<bool(const GuildInfo&)> CanJoinGuild;
    // Turns a row's index, from 0, into the number shown; unset, the row shows its index plus 1.
    std::function<int(int)> GetAbsoluteOffset;
    // Receives the id of the guild in the clicked row.
    std::function<void(Guid)> JoinGuild;

    // Holds the guilds by Ref, so a change made to one elsewhere shows once the rows are
    // refreshed. No entry may be nil.
    std::vector<Ref<GuildInfo>> Data;

    void SetItems(std::vector<Ref<GuildInfo>> items);
    void ClearItems() { SetItems({}); }

protected:
    void OnEnable() override;
    void OnHolderCreated(GuildInfoItemHolder& holder) override;
    void FillHolder(GuildInfoItemHolder& holder) override;
};

} // namespace client
