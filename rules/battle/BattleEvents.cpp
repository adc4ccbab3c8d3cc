/*
 * Reads members common to all event alternatives, so a new event type must declare both Type and
 * Seed to compile.
 */
#include "rules/battle/BattleEvents.h"

namespace EVCommon {

std::string_view AbstractBattleEvent::Type() const {
    return std::visit([](const auto& event) { return event.Type; }, *this);
}

int AbstractBattleEvent::Seed() const {
    return std::visit([](const auto& event) { return event.Seed; }, *this);
}

} // namespace EVCommon
