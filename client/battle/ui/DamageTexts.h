#pragma once

#include "client/core/floating/FloatingText.h"

// The three looks of the numbers that rise from a hit.
namespace client {

ui::Element DamageTextTemplate(FloatingText& text);
ui::Element CriticalTextTemplate(FloatingText& text);
ui::Element PartialMissTextTemplate(FloatingText& text);

} // namespace client
