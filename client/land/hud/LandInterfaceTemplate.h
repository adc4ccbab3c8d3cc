/*
 * Declares the builder of the land HUD's element tree.
 */
#pragma once

#include "client/land/hud/LandInterfacePanel.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element LandInterfaceTemplate(LandInterfacePanel& hud);

} // namespace client
