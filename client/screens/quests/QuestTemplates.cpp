/*
 * Builds the quest window and its two kinds of row. The window's list makes its quest rows from
 * QuestListItemTemplate, while the task rows are put into a quest row later, when it is loaded.
 */
#include "client/screens/quests/QuestTemplates.h"

#include "client/core/kit/Kit.h"

namespace client {

// The list takes the height left in the wide window and has a text of its own for when there are
// no quests.
ui::Element QuestsTemplate(QuestsInterface& screen) {
    return kit::Window(
        "ui.quests.title",
        kit::List(screen.QuestsView, ui::TemplateOf(QuestListItemTemplate), {.WhenEmpty = "ui.quests.empty"})
            .Flex()
            .Named("QuestsView"),
        kit::WindowSize::Wide);
}

// The inner column is empty on purpose: it is bound to QuestTasksTransform, and
// QuestListItem::Load puts the pooled task rows under it.
ui::Element QuestListItemTemplate(QuestListItem& row) {
    return kit::Card(
        ui::Column(
            {
                ui::Row({
                            kit::Icon(row.Icon, kit::MediumIcon).Named("Icon"),
                            kit::Heading({row.TitleLocalized, kit::QuestText()}).Flex().Named("Title"),
                            kit::IconButton(row.ReplayQuestButton, "Sprites/Icon/chat").Named("ReplayQuestButton"),
                        })
                    .Gap(kit::Gap),
                ui::Column({}).Gap(kit::TightGap).Bind(row.QuestTasksTransform).Named("Tasks"),
            })
            .Gap(kit::TightGap));
}

// The title takes the free width, and the count is held to one line so that a text such as "2 / 5"
// is not broken.
ui::Element QuestTaskTemplate(QuestTaskItem& row) {
    return kit::ListRow({
        kit::CatalogIcon(row.Icon, kit::SmallIcon).Named("Icon"),
        kit::Body({row.TitleLocalized, kit::QuestText()}).Flex().Named("Title"),
        kit::Heading(row.Count).MaxLines(1).Named("Count"),
        kit::SecondaryButton(row.GoToButton, "ui.quests.go_to").Named("GoToButton"),
    });
}

} // namespace client
