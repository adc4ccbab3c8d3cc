#pragma once

#include "client/core/kit/Texts.h"
#include "client/core/widgets/BadgeCounter.h"
#include "client/core/widgets/CatalogImage.h"
#include "client/core/widgets/PlayerResourceComponent.h"
#include "client/core/widgets/Resource.h"
#include "client/core/widgets/ResourceCostComponent.h"
#include "client/core/widgets/UnitCategoryButton.h"
#include "client/core/widgets/UnitIcon.h"

namespace client::kit {

// Badges put themselves on the corner of the button that holds them.
ui::Element Badge(ui::Slot<BadgeCounter> badge);
ui::Element DeadUnitsBadge();
ui::Element QuestsBadge();

/// The HUD's counter of one resource, named "Counter_<id>". A tap shows its storage and production.
ui::Element ResourceCounter(std::string resourceId);

/// A price that turns red when the player cannot pay it.
ui::Element Cost(ui::Slot<ResourceCostComponent> cost);
ui::Element TimeCost(ui::Slot<TimeCostComponent> cost);

/// A square picture from the catalogue.
ui::Element CatalogIcon(ui::Slot<CatalogImage> image, float size = MediumIcon);

/// Steps through the unit filters, starting with the first.
ui::Element CategoryButton(ui::Slot<UnitCategoryButton> button, const UnitTypeFilter& filters);

// The rows of `Resource::Pool` and `UnitIcon::Pool`; they go into a row or a grid.
ui::Element ResourceTemplate(Resource& row);
ui::Element UnitIconTemplate(UnitIcon& row);

} // namespace client::kit
