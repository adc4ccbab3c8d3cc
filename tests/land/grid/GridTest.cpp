/*
 * Checks the arithmetic of the two grids and the order of selection callbacks on plain objects,
 * with no scene and no server. The land's cells are diamonds and the map's are squares, and both
 * are converted from cell to world point and back, edges and far-out cells included. The spiral
 * test fixes the order in which cells around a centre are visited. The selection test writes the
 * objects' callbacks and the tracker's event into one list, so that their order relative to one
 * another can be compared as a whole.
 */
#include "client/land/grid/LandGrid.h"
#include "client/land/selection/SelectionTracker.h"

#include <gmock/gmock.h>

#include <limits>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace client {
namespace {

using namespace testing;
using Anchor = AbstractGrid::AnchorType;

/// An anchor of no kind that the grid knows.
constexpr auto UnknownAnchor = static_cast<Anchor>(6); // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
/// Twice as far overflows a plain int.
constexpr int FarOut = 1 << 30;

// The count includes the centre, so 9 gives the centre and its first ring. The take is what ends
// the walk.
std::vector<Vector2i> Spiral(Vector2i center, int count) {
    std::vector<Vector2i> cells;
    for (const Vector2i cell : AbstractGrid::GetCellsInSpiral(center) | std::views::take(count)) cells.push_back(cell);
    return cells;
}

TEST(GridTest, TheSpiralWalksEachRingOnceFromTheRight) {
    // Ring n holds 8n cells, so the centre and three rings make 1 + 8 + 16 + 24 = 49, the 7 by 7
    // square that is built below for comparison.
    const auto cells = Spiral({10, 10}, 1 + 8 + 16 + 24);
    EXPECT_THAT(std::vector(cells.begin(), cells.begin() + 9),
                ElementsAre(Vector2i{10, 10}, Vector2i{11, 10}, Vector2i{11, 11}, Vector2i{10, 11}, Vector2i{9, 11},
                            Vector2i{9, 10}, Vector2i{9, 9}, Vector2i{10, 9}, Vector2i{11, 9}));
    // The second ring fills indices 9 to 24. It starts straight to the right of the centre at {12,
    // 10} and ends on the cell just before that start, {12, 9}.
    EXPECT_EQ(cells[24], (Vector2i{12, 9}));
    EXPECT_EQ(cells[9], (Vector2i{12, 10}));

    // Every cell of the first three rings, exactly once.
    std::vector<Vector2i> expected;
    for (int x = 7; x <= 13; ++x) {
        for (int y = 7; y <= 13; ++y) expected.push_back({x, y});
    }
    // With 49 cells on both sides, a repeated cell would also mean a lacking one, so the unordered
    // match catches either.
    EXPECT_THAT(cells, UnorderedElementsAreArray(expected));
}

TEST(GridTest, LandCellsAreDiamondsBelowTheirTopCorner) {
    const LandGrid grid;
    EXPECT_EQ(grid.GridPointToWorldPoint({0, 0}, Anchor::Default), Vec3(0, -128, 0));
    EXPECT_EQ(grid.GridPointToWorldPoint({0, 0}, Anchor::Center), Vec3(0, -64, 0));
    // A step along x moves 128 right and 64 down, a step along y 128 left and 64 down, and depth
    // falls by one per step of either. The default anchor adds 128 down, the cell's bottom corner,
    // hence -64 - 128 = -192.
    EXPECT_EQ(grid.GridPointToWorldPoint({1, 0}, Anchor::Default), Vec3(128, -192, -1));
    EXPECT_EQ(grid.GridPointToWorldPoint({0, 1}, Anchor::Center), Vec3(-128, -128, -1));
    // The cell's top corner is at ((2 - 3) * 128, -(2 + 3) * 64) = (-128, -320). The middle of the
    // upper left side lies 64 left and 32 down from it.
    EXPECT_EQ(grid.GridPointToWorldPoint({2, 3}, Anchor::TopLeftSide), Vec3(-192, -352, -5));
    EXPECT_THROW((void)grid.GridPointToWorldPoint({0, 0}, UnknownAnchor), std::out_of_range);
    // A cell far out, as a server may send, lies far away rather than overflowing.
    constexpr int Far = std::numeric_limits<int>::max() - 7;
    EXPECT_GT(grid.GridPointToWorldPoint({Far, -Far}, Anchor::Default).x, 5e11f);
    // An offset of cells is half a cell's width and height per step along each axis, far ones included.
    EXPECT_EQ(grid.GridPointIsometricOffsetToWorldPoint({2, 5}), Vec3(384, 448, 0));
    EXPECT_EQ(grid.GridPointIsometricOffsetToWorldPoint({-FarOut, FarOut}), Vec3(0x1p38f, 0, 0));
    EXPECT_EQ(grid.GridPointIsometricOffsetToWorldPoint({FarOut, FarOut}), Vec3(0, 0x1p37f, 0));

    // The top corner belongs to its own cell and the bottom corner to {1, 1}. Beside the top
    // corner the fraction must round down and not towards zero: one unit to the left gives -1/256
    // along x, which is cell -1.
    const std::vector<std::pair<Vec2, Vector2i>> points{{{0, 0}, {0, 0}},    {{0, -1}, {0, 0}},  {{0, -64}, {0, 0}},
                                                        {{0, -128}, {1, 1}}, {{-1, 0}, {-1, 0}}, {{1, 0}, {0, -1}}};
    for (const auto& [world, cell] : points)
        EXPECT_EQ(grid.WorldPointToGridPoint(world), cell) << world.x << ", " << world.y;
    // A point beyond any cell converts without undefined behaviour.
    EXPECT_EQ(grid.WorldPointToGridPoint({0, -1e30f}).x, std::numeric_limits<int>::min());
}

TEST(GridTest, MapCellsAreSquaresFromTheirTopLeftCorner) {
    MapGrid grid;
    // Despite its name this is the top left corner of cell {0, 0}. Cells are 64 wide and go down
    // as y grows, so the middle of the first is at -1000 + 32 and 800 - 32.
    grid.MapCenter = {-1000, 800};
    EXPECT_EQ(grid.GridPointToWorldPoint({0, 0}, Anchor::Default), Vec3(-1000, 800, 0));
    EXPECT_EQ(grid.GridPointToWorldPoint({0, 0}, Anchor::Center), Vec3(-968, 768, 0));
    // This grid treats an unknown anchor as the default one, whereas the land's grid throws.
    EXPECT_EQ(grid.GridPointToWorldPoint({0, 0}, UnknownAnchor), Vec3(-1000, 800, 0));
    // 63 units right and down are still inside the first cell, and 64 are already the next: the
    // right and bottom edges belong to the neighbour.
    EXPECT_EQ(grid.WorldPointToGridPoint({-937, 737}), (Vector2i{0, 0}));
    EXPECT_EQ(grid.WorldPointToGridPoint({-936, 736}), (Vector2i{1, 1}));
    // A random encounter that a server places far out lies far away rather than overflowing.
    const Vec3 far = grid.GridPointToWorldPoint({40'000'000, 3}, Anchor::Center);
    // 64 * 40'000'000 is 2.56e9, past the largest int, so the product has to be formed in a wider
    // type or in floating point.
    EXPECT_FLOAT_EQ(far.x, -1000.0f + 64.0f * 40'000'000 + 32);
    EXPECT_FLOAT_EQ(far.y, 800.0f - (64 * 3 + 32));
    constexpr int Far = std::numeric_limits<int>::max() - 7;
    EXPECT_LT(grid.GridPointToWorldPoint({-Far, Far}, Anchor::Default).y, -1e11f);
    // Half a cell is 32 here, so {2, 5} gives (5 - 2) * 32 = 96 and (5 + 2) * 32 = 224.
    EXPECT_EQ(grid.GridPointIsometricOffsetToWorldPoint({2, 5}), Vec3(96, 224, 0));
    EXPECT_EQ(grid.GridPointIsometricOffsetToWorldPoint({-FarOut, FarOut}), Vec3(0x1p36f, 0, 0));
    EXPECT_EQ(grid.GridPointIsometricOffsetToWorldPoint({FarOut, FarOut}), Vec3(0, 0x1p36f, 0));
}

// Writes its callbacks into a list owned by the test, which must outlive it. Objects that share
// the list leave one common order of events.
class Selectable final : public ISelectable {
public:
    Selectable(std::vector<std::string>& calls, std::string name, bool isSelectable = true)
        : IsSelectable(isSelectable), Calls(&calls), Name(std::move(name)) {}

    bool IsSelectable;
    std::vector<std::string>* Calls;
    std::string Name;

    bool CanBeSelected() const override { return IsSelectable; }
    void OnSelect() override { Calls->push_back("select " + Name); }
    void OnDeselect() override { Calls->push_back("deselect " + Name); }
};

TEST(GridTest, OneObjectIsSelectedAtATime) {
    std::vector<std::string> calls;
    Selectable a(calls, "a");
    Selectable b(calls, "b");
    Selectable locked(calls, "locked", false);
    SelectionTracker tracker;
    const auto watch = tracker.SelectionChanged.Subscribe([&](ISelectable* now, ISelectable* old) {
        calls.push_back(std::string("changed ") + (now ? static_cast<Selectable*>(now)->Name : "-") + " " +
                        (old ? static_cast<Selectable*>(old)->Name : "-"));
    });

    // Selecting the current object again is no shortcut: it is deselected, selected and announced
    // as "changed a a". The locked object leaves no trace, and "a" stays selected.
    tracker.Select(&a);
    tracker.Select(&a);
    tracker.Select(&locked);
    // Not the current selection, so the call is refused and nothing is logged. Deselecting null
    // with nothing selected is accepted and still announces "changed - -".
    EXPECT_FALSE(tracker.Deselect(&b));
    tracker.Select(&b);
    EXPECT_TRUE(tracker.Deselect(&b));
    EXPECT_TRUE(tracker.Deselect(nullptr));

    // In each change the old object hears first, then the new one, and the event comes last, when
    // both have been told.
    EXPECT_THAT(calls, ElementsAre("select a", "changed a -", "deselect a", "select a", "changed a a", "deselect a",
                                   "select b", "changed b a", "deselect b", "changed - b", "changed - -"));
    EXPECT_EQ(tracker.CurrentSelected(), nullptr);
}

} // namespace
} // namespace client
