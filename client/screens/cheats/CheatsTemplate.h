/*
 * Declares the builder of the cheats window for its screen.
 */
#pragma once

#include "client/screens/cheats/CheatsInterface.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element CheatsTemplate(CheatsInterface& screen);

} // namespace client
