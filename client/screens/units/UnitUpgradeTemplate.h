#pragma once

#include "client/screens/units/UnitUpgradeControls.h"
#include "engine/ui/Element.h"

namespace client {

/// The bars and buttons of a rank upgrade, one at a time in the same place.
ui::Element UnitUpgradeTemplate(UnitUpgradeControls& controls);

} // namespace client
