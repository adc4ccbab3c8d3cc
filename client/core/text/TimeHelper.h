#pragma once

#include "client/core/Namespaces.h"
#include "client/core/text/LocalizationConst.h"
#include "engine/localization/LocalizedString.h"
#include "rules/base/Timestamp.h"

#include <array>

namespace engine::ui {
class Text;
}

namespace client {

/// What is written after each number of a duration.
struct LocalizedTimeOptions {
    LocalizedString Seconds{LocalizationConst::CollectionUI, "ui.time.seconds"};
    LocalizedString Days{LocalizationConst::CollectionUI, "ui.time.days"};
    LocalizedString Hours{LocalizationConst::CollectionUI, "ui.time.hours"};
    LocalizedString Minutes{LocalizationConst::CollectionUI, "ui.time.minutes"};
};

/// Writes durations such as "1h 2m 5s" in the player's language, without allocating. A negative one reads "0s".
class TimeHelper {
public:
    explicit TimeHelper(const LocalizedTimeOptions& options);
    TimeHelper(const TimeHelper&) = delete;
    TimeHelper& operator=(const TimeHelper&) = delete;

    void WriteTimeSpanTo(ui::Text& text, TimeSpan duration) const;

    /// Rounds to a millisecond first.
    void WriteSecondsTo(ui::Text& text, double seconds) const;

private:
    struct Unit {
        std::chrono::seconds Length;
        LocalizedString Name;
        std::string Text;
    };

    /// Longest first.
    std::array<Unit, 4> _units;
    Subscriptions _following;
};

} // namespace client
