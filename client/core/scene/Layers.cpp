/*
 * Hands the sorting layers to the engine as one ordered list, from `Land` to `Bubbles`.
 */
#include "client/core/scene/Layers.h"

#include "engine/drawing/Sorting.h"

namespace client::layers {

void ArrangeSortingLayers() {
    engine::SortingLayer::Arrange(
        {Land, "Default", ZoneBlockers, Dungeons, Constructions, Encounters, BattleGrids, Units, VFX, Bubbles});
}

} // namespace client::layers
