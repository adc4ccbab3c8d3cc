/*
 * Sorts a skill's cells by `Order` in place, with a quicksort that falls back to heap sort when it
 * has split too often and to simple swaps for short ranges. `SortDamageAreas` sets the limit on
 * splits and `IntroSort` does the rest. The sequence of comparisons and swaps decides where tied
 * cells land, so it is part of the result.
 */
#include "rules/battle/skills/DamageArea.h"

#include <bit>

namespace EVCommon {

namespace {

using Areas = std::span<DamageArea>;

constexpr std::size_t SmallSize = 16;
constexpr auto Less = DamageArea::OrderComparer;

void SwapIfGreater(DamageArea& a, DamageArea& b) {
    if (Less(b, a)) std::swap(a, b);
}

void SortThree(DamageArea& a, DamageArea& b, DamageArea& c) {
    SwapIfGreater(a, b);
    SwapIfGreater(a, c);
    SwapIfGreater(b, c);
}

void SortSmall(Areas areas) {
    // Not a mere shortcut for the loop below, as it orders ties differently: orders 2a, 2b, 1
    // become 1, 2b, 2a here, but 1, 2a, 2b by insertion.
    if (areas.size() == 3) return SortThree(areas[0], areas[1], areas[2]);

    for (std::size_t next = 1; next < areas.size(); ++next) {
        for (std::size_t i = next; i > 0 && Less(areas[i], areas[i - 1]); --i) std::swap(areas[i], areas[i - 1]);
    }
}

void SiftDown(Areas heap, std::size_t parent) {
    for (std::size_t child = 2 * parent + 1; child < heap.size(); child = 2 * parent + 1) {
        if (child + 1 < heap.size() && Less(heap[child], heap[child + 1])) ++child;
        if (!Less(heap[parent], heap[child])) return;
        std::swap(heap[parent], heap[child]);
        parent = child;
    }
}

void HeapSort(Areas areas) {
    for (std::size_t i = areas.size() / 2; i > 0; --i) SiftDown(areas, i - 1);
    for (std::size_t last = areas.size() - 1; last > 0; --last) {
        std::swap(areas[0], areas[last]);
        SiftDown(areas.first(last), 0);
    }
}

/// Returns where the pivot ends up.
std::size_t Partition(Areas areas) {
    const std::size_t last = areas.size() - 1;
    // Leaves a value no greater than the pivot at the front, and the pivot itself goes to `last -
    // 1`. These two stop the scans below, which have no bounds check.
    SortThree(areas[0], areas[last / 2], areas[last]);
    DamageArea& pivot = areas[last - 1];
    std::swap(areas[last / 2], pivot);

    // Each index steps before it compares, or tied orders would hold both in place for ever.
    std::size_t left = 0;
    std::size_t right = last - 1;
    while (left < right) {
        do ++left;
        while (Less(areas[left], pivot));
        do --right;
        while (Less(pivot, areas[right]));

        if (left < right) std::swap(areas[left], areas[right]);
    }
    std::swap(areas[left], pivot);
    return left;
}

void IntroSort(Areas areas, int depthLimit) {
    while (areas.size() > SmallSize) {
        if (depthLimit-- == 0) return HeapSort(areas);

        const std::size_t pivot = Partition(areas);
        // Recursion takes the part after the pivot and the loop goes on with the part before it.
        // Both get the reduced limit; 17 cells start with 10.
        IntroSort(areas.subspan(pivot + 1), depthLimit);
        areas = areas.first(pivot);
    }
    SortSmall(areas);
}

} // namespace

void SortDamageAreas(std::span<DamageArea> areas) {
    IntroSort(areas, 2 * static_cast<int>(std::bit_width(areas.size())));
}

} // namespace EVCommon
