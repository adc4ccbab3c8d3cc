#pragma once

#include <string>

namespace EVCommon {
struct AbstractBattleEvent;
}

namespace recordings {

/// The event as a line of the recordings.
std::string EventText(const EVCommon::AbstractBattleEvent& event);

} // namespace recordings
