/*
 * Builds the element trees of the three guild screens and the row templates of their lists. Screen
 * elements are tied to the screen's handles, through which its code sets texts and visibility. Row
 * elements have no handle, since one template serves many rows; they carry names, by which the row
 * holders in GuildLists.h find them. Renaming a row element here therefore breaks its holder's
 * lookup.
 */
#include "client/screens/guilds/GuildTemplates.h"

#include "client/core/kit/Kit.h"

namespace client {

namespace {

/// What other players wrote is long at times: it wraps, and beyond this it is cut short.
constexpr int DescriptionLines = 5;

// A one-line text that starts empty, since FillHolder writes it; longer names do not make the row
// taller.
ui::Element Plain() {
    return kit::Body(kit::Words::Plain("")).MaxLines(1);
}

// Name, Role and KickButton are looked up by GuildMemberRowHolder. The name flexes, so the role
// and the button sit at the row's end.
ui::Element MemberRowTemplate() {
    return kit::ListRow({
        Plain().Flex().Named("Name"),
        kit::Caption(kit::Words::Plain("")).MaxLines(1).Named("Role"),
        kit::DangerButton({}, "ui.guild.kick").Named("KickButton"),
    });
}

// GuildPendingInvitesHolder looks up these names. Both buttons are always built; the adapter hides
// them from a player who may not manage requests.
ui::Element PendingRowTemplate() {
    return kit::ListRow({
        Plain().Flex().Named("Name"),
        kit::SecondaryButton({}, "ui.guild.decline").Named("DeclineInviteButton"),
        kit::PrimaryButton({}, "ui.guild.accept").Named("AcceptInviteButton"),
    });
}

// Holds both the join button and the pending caption, of which GuildListAdapter shows one at a
// time. The number has a fixed width, so titles start at the same place whether it has one digit
// or two.
ui::Element GuildRowTemplate() {
    return kit::ListRow({
        kit::Heading(kit::Words::Plain("")).MaxLines(1).Width(kit::SmallIcon * 2).Named("Number"),
        Plain().Flex().Named("Title"),
        kit::Caption("ui.guild.pending").MaxLines(1).Named("PendingApproval"),
        kit::PrimaryButton({}, "ui.guild.join").Named("JoinButton"),
    });
}

} // namespace

// Every element is built whether or not there is a guild; GuildInfoInterface then hides what does
// not apply, so the tree need not be rebuilt when a guild is joined or left.
ui::Element GuildInfoTemplate(GuildInfoInterface& screen) {
    // The hint and the guild's details share this panel: the hint shows without a guild, the
    // description and leader with one.
    const ui::Element info =
        ui::Column({
                       kit::Message("ui.guild.no_guild.hint").Bind(screen.NoGuildHint).Named("NoGuildHint"),
                       kit::Body(screen.GuildDesc).MaxLines(DescriptionLines).Named("GuildDesc"),
                       kit::Stat("ui.guild.leader", screen.GuildLeader).Named("GuildLeader"),
                   })
            .Gap(kit::Gap);
    const ui::Element members = kit::List(screen.GuildMembersListAdapter, ui::TemplateOf(MemberRowTemplate()))
                                    .Flex()
                                    .Named("GuildMembersListAdapter");
    // An empty list of requests is usual, so it has a text of its own; the members' list is given
    // none.
    const ui::Element pending = kit::List(screen.GuildPendingInvitesListAdapter, ui::TemplateOf(PendingRowTemplate()),
                                          {.WhenEmpty = "ui.guild.no_requests"})
                                    .Flex()
                                    .Named("GuildPendingInvitesListAdapter");

    // The order of the tabs is a contract: they are reached as InfoTab 0, MembersTab 1 and
    // PendingTab 2. The captions of the last two are tied to handles because the screen puts a
    // count into each. Of the four buttons, find and found are for a player without a guild,
    // disband and leave for one whose rights in the guild allow them.
    return kit::Window(
        "ui.guild.title",
        ui::Column({
                       kit::Heading(screen.GuildName).MaxLines(1).Named("GuildName"),
                       kit::Tabs(screen.Tabs,
                                 {
                                     {"InfoTab", "ui.guild.tab.info", info},
                                     {"MembersTab", {screen.MembersTabLocalization, "ui.guild.tab.members"}, members},
                                     {"PendingTab", {screen.PendingTabLocalization, "ui.guild.tab.pending"}, pending},
                                 })
                           .Flex(),
                       kit::ButtonRow({
                           kit::DangerButton(screen.GuildDisbandButton, "ui.guild.disband").Named("GuildDisbandButton"),
                           kit::DangerButton(screen.GuildLeaveButton, "ui.guild.leave").Named("GuildLeaveButton"),
                           kit::SecondaryButton(screen.GuildJoinButton, "ui.guild.find").Named("GuildJoinButton"),
                           kit::PrimaryButton(screen.GuildCreateButton, "ui.guild.found").Named("GuildCreateButton"),
                       }),
                   })
            .Gap(kit::Gap),
        kit::WindowSize::Wide);
}

// The description is a text area but is tied to a TextField handle like the name, so the screen
// reads both with GetText.
ui::Element GuildCreateTemplate(GuildCreateInterface& screen) {
    return kit::Window(
        "ui.guild.create.title",
        ui::Column(
            {
                kit::TextField(screen.GuildName, "ui.guild.create.name").Named("GuildName"),
                kit::TextArea(screen.GuildDesc, "ui.guild.create.description").Named("GuildDesc"),
                kit::ButtonRow({
                    kit::PrimaryButton(screen.GuildCreateButton, "ui.guild.create.submit").Named("GuildCreateButton"),
                }),
            })
            .Gap(kit::Gap));
}

// The list flexes between the search row and the pager, so these keep their places however few
// guilds are found.
ui::Element GuildJoinTemplate(GuildJoinInterface& screen) {
    // An empty answer leaves the guilds on show in OnSearchResponse, so the list's empty text does
    // not replace them. The page number stands between the arrows and is written by
    // UpdateCurrentPage.
    return kit::Window(
        "ui.guild.join.title",
        ui::Column(
            {
                ui::Row({
                            kit::TextField(screen.SearchText, "ui.guild.join.query").Flex().Named("SearchText"),
                            kit::PrimaryButton(screen.SearchButton, "ui.guild.join.search").Named("SearchButton"),
                        })
                    .Gap(kit::Gap),
                kit::List(screen.GuildListAdapter, ui::TemplateOf(GuildRowTemplate()),
                          {.WhenEmpty = "ui.guild.join.none"})
                    .Flex()
                    .Named("GuildListAdapter"),
                ui::Row({
                            kit::IconButton(screen.PrevButton, kit::glyphs::Left).Named("PrevButton"),
                            kit::Number(screen.Page).Named("Page"),
                            kit::IconButton(screen.NextButton, kit::glyphs::Right).Named("NextButton"),
                        })
                    .Centered()
                    .Gap(kit::Gap),
            })
            .Gap(kit::Gap),
        kit::WindowSize::Large);
}

} // namespace client
