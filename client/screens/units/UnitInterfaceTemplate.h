/*
 * Declares the builder of the unit window, which binds the panel's handles.
 */
#pragma once

#include "client/screens/units/UnitInterfacePanel.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element UnitInterfaceTemplate(UnitInterfacePanel& screen);

} // namespace client
