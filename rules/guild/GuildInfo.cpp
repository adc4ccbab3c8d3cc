/*
 * Answers each question by handing a test to ContainsMember, so an id that is not listed fails all
 * of them.
 */
#include "rules/guild/GuildInfo.h"

namespace EVCommon {

bool GuildInfo::MemberCanKick(Guid playerId, Guid memberId) const {
    // A leader cannot kick themselves, but may kick another member who is also a leader.
    return playerId != memberId && IsLeader(playerId) && IsMember(memberId);
}

bool GuildInfo::IsMember(Guid playerId) const {
    return ContainsMember(playerId, [](const GuildMemberInfo&) { return true; });
}

bool GuildInfo::IsLeader(Guid playerId) const {
    return ContainsMember(playerId,
                          [](const GuildMemberInfo& member) { return member.Role == GuildMemberRole::Leader; });
}

} // namespace EVCommon
