/*
 * Lays out the chat window and sets up its channels. ChatTemplate writes the channel mappings into
 * the screen, then builds the message list above a row with the channel dropdown, the input field
 * and the send button. The kit calls are given the screen's own handles, through which
 * ChatInterface later reaches these controls.
 */
#include "client/screens/chat/ChatTemplate.h"

#include "client/core/kit/Kit.h"

namespace client {

namespace {

/// A line from another player may be long: it wraps, and beyond this it is cut short.
constexpr int MessageLines = 6;

// The names are a contract: ChatMessageViewsHolder finds its texts by paths such as
// "Line/Meta/Sender", so renaming or re-nesting an element here means changing those paths too.
// The texts start empty and are filled for each row.
ui::Element ChatLineTemplate() {
    return kit::Card(ui::Column({
                                    ui::Row({
                                                kit::Caption(kit::Words::Plain("")).MaxLines(1).Named("DateTime"),
                                                kit::Heading(kit::Words::Plain("")).MaxLines(1).Flex().Named("Sender"),
                                            })
                                        .Gap(kit::Gap)
                                        .Named("Meta"),
                                    kit::Body(kit::Words::Plain("")).MaxLines(MessageLines).Named("Message"),
                                })
                         .Gap(kit::TightGap)
                         .Named("Line"));
}

// System is read-only, which keeps it out of the dropdown, yet its mapping is still needed to name
// the sender of system lines.
ChatViewConfig ChatChannels() {
    return {{
        {.ChatType = ChatType::System, .LocalizedString = kit::UiText("ui.chat.channel.system"), .IsReadOnly = true},
        {.ChatType = ChatType::Guild, .LocalizedString = kit::UiText("ui.chat.channel.guild")},
    }};
}

} // namespace

ui::Element ChatTemplate(ChatInterface& screen) {
    screen.ChatViewConfig = ChatChannels();

    return kit::Window(
        "ui.chat.title",
        ui::Column(
            {
                kit::List(screen.ChatViewAdapter, ui::TemplateOf(ChatLineTemplate()), {.WhenEmpty = "ui.chat.empty"})
                    .Flex()
                    .Named("ChatViewAdapter"),
                ui::Row({
                            kit::Dropdown({}).Add<LocalizedDropdown>(screen.ChatTypeDropdown).Named("ChatTypeDropdown"),
                            kit::TextField(screen.ChatInput, "ui.chat.placeholder").Flex().Named("ChatInput"),
                            kit::PrimaryButton(screen.SendButton, "ui.chat.send").Named("SendButton"),
                        })
                    .Gap(kit::Gap),
            })
            .Gap(kit::Gap),
        kit::WindowSize::Large);
}

} // namespace client
