/*
 * Declares the function that builds the preferences window around a screen.
 */
#pragma once

#include "client/screens/preferences/PreferencesInterface.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element PreferencesTemplate(PreferencesInterface& screen);

} // namespace client
