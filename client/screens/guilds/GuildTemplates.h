/*
 * Declares one builder for each guild screen; each takes its screen by reference and ties the
 * screen's handles to the elements it creates.
 */
#pragma once

#include "client/screens/guilds/GuildCreateInterface.h"
#include "client/screens/guilds/GuildInfoInterface.h"
#include "client/screens/guilds/GuildJoinInterface.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element GuildInfoTemplate(GuildInfoInterface& screen);
ui::Element GuildCreateTemplate(GuildCreateInterface& screen);
ui::Element GuildJoinTemplate(GuildJoinInterface& screen);

} // namespace client
