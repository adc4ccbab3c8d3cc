#pragma once

#include "engine/scene/Component.h"

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A named stratum of the picture. Naming a layer makes it, on top of all the others.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer() = default;
    explicit SortingLayer(std::string_view name);

    /// Stacks these layers, from the bottom up, on top of those that are not named here.
    static void Arrange(std::initializer_list<std::string_view> names);

    std::string_view Name() const;

    /// A layer with a higher rank is drawn later.
    int Rank() const;

    bool operator==(const SortingLayer&) const = default;

private:
    int _index = 0;
};

/// What has a place in the drawing order: by sorting layer, then by order, then from far to near, then by age.
class Sorted : public Component {
public:
    struct Place {
        int Rank = 0;
        int Order = 0;
        /// Rises as z falls.
        std::int32_t Nearness = 0;
        std::uint32_t Serial = 0;

        auto operator<=>(const Place&) const = default;
    };

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Place GetPlace() const;

private:
    static inline std::uint32_t _lastSerial = 0;

    SortingLayer _sortingLayer;
    int _sortingOrder = 0;
    std::uint32_t _serial = ++_lastSerial;
};

/// The renderers on and below its object are drawn together, at the group's place. Of nested groups the outermost
/// counts.
class SortingGroup final : public Sorted {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A renderer's whole place in the picture; the greater is drawn later, and so lies on top.
struct DrawOrder {
    /// That of its group, or its own.
    Sorted::Place Outer;
    Sorted::Place WithinGroup;
    /// For a renderer that is drawn with another one.
    int Offset = 0;
    std::uint32_t Serial = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

} // namespace engine
