/*
 * Writes timestamps and time spans as text and reads timestamps back. Ticks are split into whole
 * days since FirstDay and a time of day, which both formatters share. Reading goes from left to
 * right through one Scanner, which notes a mismatch and carries on, so its results count only once
 * IsDone has agreed.
 */
#include "protocol/json/TimeText.h"

#include "protocol/LocalTime.h"

#include <fmt/core.h>

namespace protocol {

using namespace EVCommon;
using namespace std::chrono;

namespace {

// Tick zero of a Timestamp.
constexpr sys_days FirstDay = year(1) / January / 1;

// Expects a span from zero up to a day, which both callers ensure.
std::string FormatTimeOfDay(TimeSpan span) {
    const hh_mm_ss time(span);
    std::string text =
        fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
    if (time.subseconds() == TimeSpan::zero()) return text;

    text += fmt::format(".{:07}", time.subseconds().count());
    // Half a second is ".5000000" and becomes ".5". The early return above guarantees a non-zero
    // digit, so the point never ends up last.
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

/// Takes a text apart from the front, and remembers whether anything was amiss.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    bool IsDone() const { return _isValid && _text.empty(); }
    bool AtDigit() const { return !_text.empty() && _text.front() >= '0' && _text.front() <= '9'; }

    bool Accept(char character) {
        if (!_text.starts_with(character)) return false;
        _text.remove_prefix(1);
        return true;
    }

    // Wants exactly `digits` digits: "7:" read with two digits returns 7 but marks the text as
    // invalid.
    int Number(int digits, int max) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, _text.remove_prefix(1)) value = value * 10 + (_text.front() - '0');
        _isValid = _isValid && digits == 0 && value <= max;
        return value;
    }

    int NumberAfter(char separator, int max) {
        // Accept comes first so that the separator is consumed even after an earlier mismatch.
        _isValid = Accept(separator) && _isValid;
        return Number(2, max);
    }

    minutes HoursAndMinutes() {
        // Read in its own statement, because the operands of + have no fixed order of evaluation.
        const hours wholeHours(Number(2, 23));
        return wholeHours + minutes(NumberAfter(':', 59));
    }

    TimeSpan TimeOfDay() {
        TimeSpan time = HoursAndMinutes();
        time += seconds(NumberAfter(':', 59));
        if (!Accept('.')) return time;

        // Each digit weighs a tenth of the one before: ".25" adds 2 tenths and 5 hundredths.
        // Digits finer than a tick are consumed but add nothing.
        for (TimeSpan place = seconds(1); AtDigit();) time += (place /= 10) * Number(1, 9);
        return time;
    }

private:
    std::string_view _text;
    bool _isValid = true;
};

} // namespace

std::string FormatTimestamp(Timestamp time) {
    const TimeSpan ticks(time.Ticks);
    // Rounds down rather than towards zero, so the time of day left over is never negative.
    const auto wholeDays = floor<days>(ticks);
    const year_month_day date(FirstDay + wholeDays);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                    static_cast<unsigned>(date.day()), FormatTimeOfDay(ticks - wholeDays));

    if (time.Kind == TimeKind::Utc) text += 'Z';
    if (time.Kind == TimeKind::Local) {
        // hh_mm_ss keeps the size and the sign apart, hence the sign printed by hand.
        const hh_mm_ss offset(UtcOffsetOf(time));
        text += fmt::format("{}{:02}:{:02}", offset.is_negative() ? '-' : '+', offset.hours().count(),
                            offset.minutes().count());
    }
    return text;
}

Optional<Timestamp> ParseTimestamp(std::string_view text) {
    Scanner scanner(text);
    // Braces fix the order of evaluation, so year, month and day are scanned in that order.
    const year_month_day date{year(scanner.Number(4, 9999)), month(scanner.NumberAfter('-', 12)),
                              day(scanner.NumberAfter('-', 31))};
    // A date like 2023-02-30 passes the scanner's limits and fails here.
    if (!date.ok() || sys_days(date) < FirstDay) return {};

    TimeSpan ticks = sys_days(date) - FirstDay;
    if (scanner.Accept('T')) ticks += scanner.TimeOfDay();

    Timestamp time{ticks.count()};
    // An offset is taken off to reach UTC before the conversion: 12:00:00+02:00 hands over the
    // ticks of 10:00, and 12:00:00-02:00 those of 14:00.
    if (scanner.Accept('Z'))
        time.Kind = TimeKind::Utc;
    else if (scanner.Accept('+'))
        time = ToLocalTime((ticks - scanner.HoursAndMinutes()).count());
    else if (scanner.Accept('-'))
        time = ToLocalTime((ticks + scanner.HoursAndMinutes()).count());

    if (!scanner.IsDone()) return {};
    return time;
}

std::string FormatTimeSpan(TimeSpan span) {
    // Both the cast and % cut towards zero, so days and remainder agree: minus 26 hours gives 1
    // day and 2 hours, written "-1.02:00:00".
    const auto wholeDays = abs(duration_cast<days>(span)).count();
    return (span < TimeSpan::zero() ? "-" : "") + (wholeDays > 0 ? fmt::format("{}.", wholeDays) : "") +
           FormatTimeOfDay(abs(span % days(1)));
}

} // namespace protocol
