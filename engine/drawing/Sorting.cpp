/*
 * Keeps one table of sorting layers for the whole program and derives from it the places that
 * renderers and groups are sorted by. A SortingLayer is just an index into that table, so
 * rearranging the ranks affects layers already in use.
 */
#include "engine/drawing/Sorting.h"

#include "engine/drawing/Graphics.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <limits>

namespace engine {

namespace {

struct LayerTable {
    // A deque leaves its elements where they are as it grows, so views returned by Name stay
    // valid.
    std::deque<std::string> Names{"Default"};
    std::vector<int> Ranks{0};
    int TopRank = 0;
};

LayerTable& Layers() {
    static LayerTable table;
    return table;
}

/// An integer that is ordered as the number is. Unlike a float, it cannot upset a sort by being NaN.
std::int32_t Ordinal(float number) {
    const auto bits = std::bit_cast<std::int32_t>(number);
    // Negative floats have bits that rise with magnitude, so they are mirrored; -0 becomes 0,
    // equal to +0.
    return bits < 0 ? std::numeric_limits<std::int32_t>::min() - bits : bits;
}

} // namespace

SortingLayer::SortingLayer(std::string_view name) {
    LayerTable& table = Layers();
    _index = static_cast<int>(std::ranges::find(table.Names, name) - table.Names.begin());
    if (_index < std::ssize(table.Names)) return;

    table.Names.emplace_back(name);
    table.Ranks.push_back(++table.TopRank);
}

void SortingLayer::Arrange(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        const SortingLayer layer(name);
        // With Default at 0 and A at 1, arranging A, Default gives them 2 and 3.
        Layers().Ranks[layer._index] = ++Layers().TopRank;
    }
}

std::string_view SortingLayer::Name() const {
    return Layers().Names[_index];
}

int SortingLayer::Rank() const {
    return Layers().Ranks[_index];
}

Sorted::Place Sorted::GetPlace() const {
    return {_sortingLayer.Rank(), _sortingOrder, Ordinal(-GetObject().Position().z), _serial};
}

void SortingGroup::OnEnable() {
    Graphics::Current()._groups[&GetObject()] = this;
}

void SortingGroup::OnDisable() {
    Graphics::Current()._groups.erase(&GetObject());
}

} // namespace engine
