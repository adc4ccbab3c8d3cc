/*
 * Splits a duration into days, hours, minutes and seconds and writes the parts that are not zero,
 * each followed by its unit's text. The constructor follows the localized unit names, and their
 * callbacks replace the built-in letters. Both writers then read those stored texts.
 */
#include "client/core/text/TimeHelper.h"

#include "engine/format/ScratchText.h"
#include "engine/ui/graphics/Text.h"

#include <cmath>

namespace client {

using namespace std::chrono_literals;

TimeHelper::TimeHelper(const LocalizedTimeOptions& options)
    : _units{{{24h, options.Days, "d"},
              {1h, options.Hours, "h"},
              {1min, options.Minutes, "m"},
              {1s, options.Seconds, "s"}}} {
    for (auto& unit : _units) {
        // The callback keeps a reference into `_units`, which stays valid because the class cannot
        // be copied.
        if (!unit.Name.IsEmpty())
            _following += unit.Name.Follow([&unit](const std::string& text) { unit.Text = text; });
    }
}

void TimeHelper::WriteTimeSpanTo(ui::Text& text, TimeSpan duration) const {
    ScratchText written;
    auto rest = std::max(duration, TimeSpan::zero());
    for (const auto& unit : _units) {
        // 3725 seconds give 1 hour with 125 left, then 2 minutes with 5 left.
        const auto count = rest / unit.Length;
        rest %= unit.Length;

        const bool isFirst = written.View().empty();
        // Zero seconds are written only when nothing precedes them.
        if (count == 0 && !(isFirst && &unit == &_units.back())) continue;

        if (!isFirst) written.Append(" ");
        written.Append(count);
        written.Append(unit.Text);
    }
    text.SetText(written.View());
}

void TimeHelper::WriteSecondsTo(ui::Text& text, double seconds) const {
    constexpr double Longest = TotalSeconds(TimeSpan(Timestamp::MaxTicks));

    // NaN fails the comparison and becomes 0.
    const double bounded = seconds > 0 ? std::min(seconds, Longest) : 0;
    WriteTimeSpanTo(text, std::chrono::milliseconds(std::llround(bounded * 1000)));
}

} // namespace client
