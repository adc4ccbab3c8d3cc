/*
 * Holds a guild's data and decides what a player may do in it from the role stored in that
 * player's entry. The permission checks come down to IsLeader and IsMember, which both scan
 * Members through ContainsMember. No result is cached, so a changed role counts from the next call
 * on.
 */
#pragma once

#include "rules/base/Collections.h"
#include "rules/base/Guid.h"

namespace EVCommon {

struct GuildInfo {
    enum class GuildMemberRole { Member = 0, Leader = 1 };

    struct GuildMemberInfo {
        Guid Id;
        GuildMemberRole Role = GuildMemberRole::Member;

        void SetRole(GuildMemberRole role) { Role = role; }
        // Uses the id alone to agree with operator==: equal entries must have equal hashes even
        // when their roles differ.
        int GetHashCode() const { return Id.GetHashCode(); }

        /// The same player, whatever the role.
        bool operator==(const GuildMemberInfo& other) const { return Id == other.Id; }
    };

    Guid Id;
    String Name;
    String Description;
    int Exp = 0;
    List<GuildMemberInfo> Members = List<GuildMemberInfo>::Empty();
    /// Players who have asked to join.
    List<Guid> PendingInvites = List<Guid>::Empty();

    /// Only the first entry with that id is tested.
    template <class Test>
    bool ContainsMember(Guid playerId, Test test) const {
        for (const GuildMemberInfo& member : Members.OrEmpty()) {
            if (member.Id == playerId) return test(member);
        }
        return false;
    }

    bool MemberCanViewPendingInvites(Guid playerId) const { return IsLeader(playerId); }
    bool MemberCanDisband(Guid playerId) const { return IsLeader(playerId); }
    bool MemberCanAcceptInvite(Guid playerId) const { return IsLeader(playerId); }
    // False for a leader, and also for a player who is not listed at all.
    bool MemberCanLeave(Guid playerId) const { return IsMember(playerId) && !IsLeader(playerId); }
    bool MemberCanKick(Guid playerId, Guid memberId) const;

    bool IsMember(Guid playerId) const;
    bool IsLeader(Guid playerId) const;
};

} // namespace EVCommon
