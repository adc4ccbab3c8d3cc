/*
 * Declares the builder of the developers' overlay of counters.
 */
#pragma once

#include "client/screens/debug/DebugInterface.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element DebugTemplate(DebugInterface& overlay);

} // namespace client
