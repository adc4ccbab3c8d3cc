/*
 * Writes durations and amounts into a label and compares the text, with the cases chosen at the
 * limits of their ranges.
 */
#include "client/core/text/FormatHelper.h"
#include "client/core/text/TimeHelper.h"
#include "engine/localization/Localization.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/HarnessTest.h"

namespace client {
namespace {

class FormattingTest : public support::HarnessTest {
protected:
    ui::Text& text = World::Current().PersistentScene().CreateObject("Label").Add<ui::Text>();
};

TEST_F(FormattingTest, ADurationShowsItsPartsThatAreNotZeroInThePlayersLanguage) {
    const TimeHelper time({});
    // Zero parts are left out: 86405 is one day and 5 seconds. A value just below a whole second
    // is not cut down, while negative and undefined ones show zero and infinity is capped.
    const std::pair<double, const char*> cases[] = {
        {0, "0s"},     {0.4, "0s"},      {0.9996, "1s"}, {60, "1m"},  {3725, "1h 2m 5s"},
        {86400, "1d"}, {86405, "1d 5s"}, {-65, "0s"},    {NAN, "0s"}, {INFINITY, "3652059d"},
    };
    for (const auto& [seconds, expected] : cases) {
        time.WriteSecondsTo(text, seconds);
        EXPECT_EQ(text.GetText(), expected) << seconds;
    }

    // The helper made earlier is used again, so it must look up the language at each call. 90061
    // is 86400 + 3600 + 60 + 1.
    Localization::Current().SelectLocale("ru");
    time.WriteSecondsTo(text, 90061);
    EXPECT_EQ(text.GetText(), "1д 1ч 1м 1с");
}

TEST_F(FormattingTest, AnAmountIsGroupedInThrees) {
    // A minus sign does not count as a digit, so -123 gets no gap. INT_MIN is there because its
    // negation does not fit an int.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1 000"}, {100000, "100 000"}, {-123, "-123"}, {INT_MIN, "-2 147 483 648"},
    };
    for (const auto& [value, expected] : cases) {
        FormatHelper::SetTextCurrency(text, value);
        EXPECT_EQ(text.GetText(), expected);
    }
}

} // namespace
} // namespace client
