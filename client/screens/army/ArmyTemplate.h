/*
 * Declares the builders of the army screen and of its list's rows.
 */
#pragma once

#include "client/screens/army/ArmyUnitItem.h"
#include "client/screens/army/ArmyUnitPanel.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element ArmyTemplate(ArmyUnitPanel& screen);
ui::Element ArmyUnitTemplate(ArmyUnitItem& row);

} // namespace client
