/*
 * Declares the builders of the quest window, its quest rows and their task rows.
 */
#pragma once

#include "client/screens/quests/QuestListItem.h"
#include "client/screens/quests/QuestsInterface.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element QuestsTemplate(QuestsInterface& screen);
ui::Element QuestListItemTemplate(QuestListItem& row);
ui::Element QuestTaskTemplate(QuestTaskItem& row);

} // namespace client
