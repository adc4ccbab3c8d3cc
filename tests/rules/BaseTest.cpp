/*
 * Pins down the edge cases of the basic rule types: absent values, checked indexes, integer
 * arithmetic, rectangles, Guid text, time limits and the circular buffer. The tests share no
 * state. Two themes recur: absent differs from empty, and a bad index or an out-of-range time
 * throws.
 */
#include "rules/base/CircularBuffer.h"
#include "rules/base/Collections.h"
#include "rules/base/Guid.h"
#include "rules/base/Ref.h"
#include "rules/base/Timestamp.h"
#include "rules/grid/Bounds2i.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace EVCommon {
namespace {

using namespace testing;

TEST(Absence, ReachingIntoAnythingAbsentThrows) {
    EXPECT_THROW(*Optional<int>(), AbsentError);
    EXPECT_THROW(Ref<Vector2i>()->ToString(), AbsentError);
    EXPECT_THROW(List<int>().begin(), AbsentError);
    EXPECT_THROW(Amounts()["gold"], AbsentError);
    EXPECT_THROW(Set().contains("key"), AbsentError);
    EXPECT_THAT(List<int>().OrEmpty(), IsEmpty());
}

TEST(Absence, DiffersFromEmpty) {
    EXPECT_NE(String(), String(""));
    // Against a literal an absent string counts as empty, although two Strings tell absent from
    // empty.
    EXPECT_EQ(String(), "");
    EXPECT_EQ(String("a"), std::string("a"));
    EXPECT_NE(List<int>(), List<int>(List<int>::Empty()));
    EXPECT_EQ(Optional<int>(), Optional<int>());
    EXPECT_EQ(std::optional<int>(), Optional<int>());
    EXPECT_NE(Optional<int>(), Optional<int>(0));
    // The two empty strings collapse into one, and the absent one is a key of its own.
    EXPECT_EQ((StringSet{"", String(), ""}).size(), 2u);
}

TEST(Collections, AListChecksEveryIndex) {
    List<int> list{1, 3};
    list.Insert(1, 2);
    // Index 3 equals the size here, so this appends. After the removal the size is 3, so Insert at
    // 4 and RemoveAt 3 are both one too far.
    list.Insert(3, 4);
    list.RemoveAt(0);
    EXPECT_THAT(list, ElementsAre(2, 3, 4));
    EXPECT_THROW(list[-1], std::out_of_range);
    EXPECT_THROW(list.Insert(4, 0), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
}

TEST(Collections, AMapKeepsInsertionOrderThroughChanges) {
    Amounts map{{"wood", 1}, {"gold", 2}, {"stone", 3}};
    map["gold"] = 5;
    map->erase("wood");
    // Get yields 0 for the erased wood, so iron becomes 3 + 0, while at throws for the same key.
    map["iron"] = map.Get("stone") + map.Get("wood");
    EXPECT_THAT(map, ElementsAre(Pair("gold", 5), Pair("stone", 3), Pair("iron", 3)));
    EXPECT_THROW(map.at("wood"), std::out_of_range);
}

TEST(Arithmetic, NothingIsUndefined) {
    EXPECT_EQ((Vector2i{7, -7} / 2), (Vector2i{3, -3}));
    EXPECT_EQ((Vector2i{7, -7} / 0), Vector2i::zero);
    // The true quotient does not fit an int, so it wraps back to INT_MIN.
    EXPECT_EQ((Vector2i{INT_MIN, 1} / -1), (Vector2i{INT_MIN, -1}));
    EXPECT_EQ((Vector2i{INT_MAX, 0} + Vector2i::one), (Vector2i{INT_MIN, 1}));
    // 2147483648.0 is the first whole number too large for an int. The 2147483647.9 below still
    // fits, because its fraction is dropped.
    for (const double unfit : {2147483648.0, -1e30, HUGE_VAL, std::nan("")}) EXPECT_EQ(ToInt32(unfit), INT_MIN);
    EXPECT_EQ(ToInt32(2147483647.9), INT_MAX);
}

TEST(Grid, FootprintsHangFromTheirMaximumCorner) {
    // With the position as maximum corner, the footprints cover cells 4 to 5 and 5 to 6 and share
    // (5, 5). That one cell comes back with size 0, while no overlap gives an absent result.
    EXPECT_EQ(Vector2i::Intersect({5, 5}, {2, 2}, {6, 6}, {2, 2}), Bounds2i(5, 5, 0, 0));
    EXPECT_FALSE(Vector2i::Intersect({5, 5}, {2, 2}, {7, 5}, {2, 2}));

    const Bounds2i footprint(5, 5, 2, 2);
    EXPECT_TRUE(footprint.ContainsIso({4, 4}) && footprint.ContainsIso({5, 5}));
    EXPECT_FALSE(footprint.ContainsIso({3, 4}) || footprint.ContainsIso({6, 5}));
}

TEST(Grid, RectanglesAreHalfOpenWhateverTheSignOfTheirSize) {
    // Covers 3 and 4 on each axis, since the corner at 5 is excluded. A rectangle starting at x =
    // 5 therefore only touches it.
    const Bounds2i flipped(5, 5, -2, -2);
    EXPECT_TRUE(flipped.Contains({3, 3}) && flipped.Contains({4, 4}));
    EXPECT_FALSE(flipped.Contains({5, 5}));
    EXPECT_TRUE(flipped.Intersects({4, 4, 3, 3}));
    EXPECT_FALSE(flipped.Intersects({5, 4, 3, 3}));
    EXPECT_EQ(flipped.ToString(), "Position: (5, 5), Size: (-2, -2)");
}

TEST(Guid, ReadsOnlyWellFormedText) {
    const std::string text = "00112233-4455-6677-8899-aabbccddeeff";
    EXPECT_EQ(Guid::Parse(text).ToString(), text);
    // Missing dashes, capitals and enclosing braces are accepted.
    EXPECT_EQ(Guid::Parse("00112233445566778899AABBCCDDEEFF"), Guid::Parse("{" + text + "}"));
    for (const char* bad : {"", "00112233-4455-6677-8899-aabbccddeefg", "00112233+4455-6677-8899-aabbccddeeff"}) {
        EXPECT_FALSE(Guid::TryParse(bad)) << bad;
    }
}

TEST(Timestamp, StaysWithinTheCalendar) {
    EXPECT_THROW(Timestamp{Timestamp::MaxTicks}.AddSeconds(1), std::out_of_range);
    EXPECT_THROW(Timestamp{} + TimeSpan::max(), std::out_of_range);
    EXPECT_THROW(Timestamp{} - TimeSpan(1), std::out_of_range);
    // INT_MAX seconds come to about 2.1e16 ticks, so the product needs 64 bits.
    EXPECT_EQ(Timestamp{}.AddSeconds(INT_MAX).Ticks, INT_MAX * TicksPerSecond);
}

TEST(CircularBuffer, OverwritesTheOppositeEndOnceFull) {
    CircularBuffer<int> buffer(3, {1, 2, 3});
    buffer.PushBack(4);
    EXPECT_THAT(buffer.ToArray(), ElementsAre(2, 3, 4));
    // The buffer is full, so 9 pushes out the 4 at the back. The two pops then leave 2 as both
    // front and back.
    buffer.PushFront(9);
    EXPECT_THAT(buffer.ToArray(), ElementsAre(9, 2, 3));
    buffer.PopFront();
    buffer.PopBack();
    EXPECT_EQ(buffer.Front(), 2);
    EXPECT_EQ(buffer.Back(), 2);
}

TEST(CircularBuffer, AnEnumerationKeepsTheSlotsItBeganWith) {
    // Full: a push overwrites the slot just visited, and the rest stays as it was when the walk began.
    CircularBuffer<int> full(3, {1, 2, 3});
    std::vector<int> seen;
    for (const int item : full.Items()) {
        seen.push_back(item);
        if (seen.size() == 1) full.PushBack(4);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_THAT(full.ToArray(), ElementsAre(2, 3, 4));

    // Not full: what is pushed during the walk lies beyond it.
    CircularBuffer<int> growing(4, {1, 2});
    seen.clear();
    for (const int item : growing.Items()) {
        seen.push_back(item);
        // The two pushes fill the capacity of 4 exactly. A walk that followed the live size would
        // go on to 10.
        growing.PushBack(item * 10);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2));
    EXPECT_THAT(growing.ToArray(), ElementsAre(1, 2, 10, 20));
}

TEST(CircularBuffer, RefusesWhatIsNotThere) {
    EXPECT_THROW(CircularBuffer<int>(0), std::invalid_argument);
    // More items than slots are refused, not cut down to fit.
    EXPECT_THROW(CircularBuffer<int>(1, {1, 2}), std::invalid_argument);

    CircularBuffer<int> buffer(2);
    EXPECT_THROW(buffer.PopBack(), std::logic_error);
    EXPECT_THAT([&] { buffer[0]; }, ThrowsMessage<std::out_of_range>("Cannot access index 0. Buffer is empty"));
    buffer.PushBack(1);
    EXPECT_THAT([&] { buffer[-1]; }, ThrowsMessage<std::out_of_range>("Cannot access index -1. Buffer size is 1"));
}

} // namespace
} // namespace EVCommon
