/*
 * Declares the builder of the chat window for a given ChatInterface.
 */
#pragma once

#include "client/screens/chat/ChatInterface.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element ChatTemplate(ChatInterface& screen);

} // namespace client
