/*
 * Fixes the order in which the registry is walked and its rules for ids. A removal leaves a gap
 * that the next new entry fills, the latest gap first, and entries go to the end once no gap is
 * left. Short scripts of additions and removals are replayed to show this.
 */
#include "client/land/level/ObjectRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace client {
namespace {

using testing::ElementsAreArray;

/// "+a" adds a, "-a" removes it.
std::vector<std::string> OrderAfter(const std::vector<std::string>& steps) {
    ObjectRegistry<std::string, int> registry;
    // The values merely count up, as the key alone is compared.
    int value = 0;
    for (const auto& step : steps) {
        const std::string key = step.substr(1);
        if (step[0] == '+') {
            registry.TryAdd(key, ++value);
        } else {
            registry.erase(key);
        }
    }
    std::vector<std::string> order;
    for (const auto& [key, stored] : registry) order.push_back(key);
    return order;
}

TEST(ObjectRegistryTest, AnEntryAddedAfterARemovalTakesThePlaceRemovedLast) {
    // In the third case "a" and then "c" go, so "d" takes the third place, "e" the first, and "f"
    // finds no gap and is appended: e, b, d, f.
    const struct {
        std::vector<std::string> Steps;
        std::vector<std::string> Order;
    } cases[] = {
        {{"+a", "+b", "+c"}, {"a", "b", "c"}},
        {{"+a", "+b", "+c", "-b", "+d"}, {"a", "d", "c"}},
        {{"+a", "+b", "+c", "-a", "-c", "+d", "+e", "+f"}, {"e", "b", "d", "f"}},
        // A record that is replaced keeps its place.
        {{"+a", "+b", "+c", "-a", "+a"}, {"a", "b", "c"}},
        {{"+a", "-a"}, {}},
    };
    for (const auto& [steps, order] : cases) EXPECT_THAT(OrderAfter(steps), ElementsAreArray(order));
}

TEST(ObjectRegistryTest, FindsWhatItHoldsAndRefusesATakenId) {
    ObjectRegistry<std::string, int> registry;
    EXPECT_TRUE(registry.TryAdd("a", 1));
    // A refused addition must leave the stored value alone, which the 1 read below confirms.
    EXPECT_FALSE(registry.TryAdd("a", 2));
    ASSERT_NE(registry.Find("a"), nullptr);
    EXPECT_EQ(*registry.Find("a"), 1);
    EXPECT_TRUE(registry.erase("a"));
    // The result tells whether anything was removed, so a second removal is harmless and returns
    // false.
    EXPECT_FALSE(registry.erase("a"));
    EXPECT_EQ(registry.Find("a"), nullptr);
    EXPECT_TRUE(registry.empty());
}

} // namespace
} // namespace client
